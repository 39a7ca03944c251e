#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "authoring/support/edited_tables.h"
#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/theme/texts.h"
#include "core/files.h"
#include "engine/scene/scene.h"
#include "lobby/eventmodes/party_dialogs.h"
#include "lobby/shell/lobby.h"
#include "lobby/support/lobby_fixture.h"
#include "modes/jack/vadoruv_player.h"
#include "modes/uraz/didezov_uraz_manager.h"
#include "protocol/records/guild.h"

namespace orvane::lobby {
namespace {

constexpr uint32_t kPartyWalkEmblem = 40600001;
constexpr int32_t kSeasonedLevel = 10;

sim::WorldOptions PartyWalkGuilds() {
  static const auto tables =
      test::EditedTables({{"ConstDataValue", "constEnum,constValue\nGUILD_CREATE_LEVEL,1\nGUILD_CREATE_COST,200"}});
  static const TemporaryFolder folder;
  sim::WorldOptions options;
  options.server.tables = tables.get();
  options.server.store = folder / "party.db";
  std::filesystem::remove(options.server.store);
  return options;
}

/// Three members of one guild who go into Didezov Uraz as a party: the first opens it from the guild's event page,
/// the others join from the invitation in the chat, and the first starts it; all by the pointer.
class GuildPartyWalkTest : public test::LobbyTest {
 protected:
  GuildPartyWalkTest() : LobbyTest(PartyWalkGuilds()) {}

  uint64_t CodeOf(sim::Client& client) {
    const auto in = client.Enter();
    return MyAccount().playerCode;
  }

  /// Founds the guild and takes the others in by requests, then starts each game anew, so that it logs in a member.
  void GatherTheGuild() {
    uint64_t guildCode = 0;
    {
      const auto in = ann.Enter();
      guildCode = Ask<protocol::SC_GUILD_CREATE>([](auto& outcome) {
                    GameServer().RequestGuildCreate(
                        {.guildName = "Night Owls", .notice = "Hi", .emblem = kPartyWalkEmblem}, outcome);
                  }).reply.guildCode;
    }
    for (sim::Client* member : {&bea, &cat}) {
      const uint64_t code = CodeOf(*member);
      {
        const auto in = member->Enter();
        Ask<protocol::SC_GUILD_JOIN>([&](auto& outcome) { GameServer().RequestGuildJoin({guildCode}, outcome); });
      }
      const auto in = ann.Enter();
      Ask<protocol::SC_GUILD_UPDATE_MEMBER>([&](auto& outcome) {
        GameServer().RequestGuildUpdateMember({.targetCode = code, .grade = protocol::GuildGrade::MEMBER}, outcome);
      });
    }
    // The mode opens at an account level that a player of some weeks has; the client's own check meets it here.
    for (sim::Client* client : {&ann, &bea, &cat}) {
      const auto in = client->Enter();
      client->Launch();
      AwaitScene(SceneType::Lobby);
      MyAccount().level = kSeasonedLevel;
    }
  }

  void OpenGuildWindow(sim::Client& client) {
    Tap(client, "RankTab");
    Tap(client, Etc("MainMenuGuild"));
    // The guild tab opens the window of one who is in a guild by itself.
    const auto in = client.Enter();
    ASSERT_TRUE(
        world.RunUntil([] { return ui::Driver::CanTap("GuildMenuEvent") || ui::Driver::CanTap("EnterGuild"); }));
    if (!ui::Driver::CanTap("GuildMenuEvent")) client.hand().Tap("EnterGuild");
  }

  // One who was taken in is welcomed as the lobby opens.
  void AcceptTheWelcome(sim::Client& client) {
    const auto in = client.Enter();
    ASSERT_TRUE(Sees(Etc("PopupGuildJoinCompleteDesc", "Night Owls")));
    PressOk(client);
  }

  static modes::DidezovUrazManager* UrazMatch() {
    return Scene::Current().Find<modes::DidezovUrazManager>(Search::kAll);
  }

  std::string NicknameOf(sim::Client& client) {
    const auto in = client.Enter();
    return MyAccount().nickName;
  }

  bool ShowsPartyRoom(sim::Client& client) {
    const auto in = client.Enter();
    return Lobby::Current() && Lobby::Current()->partyRoomDialog;
  }

  bool IsInUraz(sim::Client& client) {
    const auto in = client.Enter();
    const OrvaneSceneManager* scenes = OrvaneSceneManager::Existing();
    return scenes && scenes->currentSceneType() == SceneType::DidezovUraz && !scenes->isChangingScene();
  }

  sim::Client& ann = Regular();
  sim::Client& bea = Regular();
  sim::Client& cat = Regular();
};

TEST_F(GuildPartyWalkTest, ThreeMembersOpenJoinAndStartAPartyIntoDidezovUraz) {
  GatherTheGuild();

  OpenGuildWindow(ann);
  Tap(ann, "GuildMenuEvent");
  Tap(ann, "DidezovUrazParty");
  ASSERT_TRUE(world.RunUntil([&] { return ShowsPartyRoom(ann); }));

  for (sim::Client* member : {&bea, &cat}) {
    ASSERT_NO_FATAL_FAILURE(AcceptTheWelcome(*member));
    ASSERT_NO_FATAL_FAILURE(OpenGuildWindow(*member));
    Tap(*member, "Chat");
    Tap(*member, "JoinParty");
    ASSERT_TRUE(world.RunUntil([&] { return ShowsPartyRoom(*member); }));
  }
  const std::string lastNickname = NicknameOf(cat);
  {
    const auto in = ann.Enter();
    ASSERT_TRUE(world.RunUntil([&] { return ui::Driver::Shows(lastNickname); })) << "the master sees who has come";
  }

  Tap(ann, "StartParty");
  ASSERT_TRUE(world.RunUntil([&] { return IsInUraz(ann) && IsInUraz(bea) && IsInUraz(cat); }, 120));

  // One room: the three in the order in which they joined, and a computer in the fourth seat.
  std::vector<std::string> seated;
  std::string seed;
  for (sim::Client* client : {&ann, &bea, &cat}) {
    const auto in = client->Enter();
    const RoomInfo& room = MainController::Instance().roomInfo;
    ASSERT_EQ(room.PlayerCount(), 4);
    if (client == &ann) {
      for (const PlayerInfoPtr& player : room.Players) {
        if (player->playModeType() != PlayModeType::AI) seated.push_back(player->playerName);
      }
      seed = std::to_string(room.RandomSeed);
    }
    EXPECT_EQ(std::to_string(room.RandomSeed), seed);
  }
  EXPECT_THAT(seated, testing::ElementsAre(NicknameOf(ann), NicknameOf(bea), NicknameOf(cat)));

  // Their match begins, each of them with a seat of its own in the first turn.
  ASSERT_TRUE(world.RunUntil(
      [&] {
        return std::ranges::all_of(std::array{&ann, &bea, &cat}, [](sim::Client* client) {
          const auto in = client->Enter();
          const modes::DidezovUrazManager* match = UrazMatch();
          return match && match->LocalSeat() && match->isStateCardPlay;
        });
      },
      60));
}

}  // namespace
}  // namespace orvane::lobby
