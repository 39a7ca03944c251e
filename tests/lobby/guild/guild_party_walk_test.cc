#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "authoring/support/edited_tables.h"
#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "lobby/eventmodes/party_dialogs.h"
#include "lobby/guild/guild_office.h"
#include "lobby/guild/guild_office_dialog.h"
#include "lobby/guild/guild_profile_dialog.h"
#include "lobby/profile/profile_ui.h"
#include "lobby/shell/lobby.h"
#include "lobby/support/lobby_fixture.h"
#include "modes/jack/vadoruv_player.h"
#include "modes/uraz/didezov_uraz_manager.h"
#include "protocol/records/guild.h"
#include "tables/guild/guild_mission_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/shop_item_table.h"

namespace orvane::lobby {
namespace {

constexpr uint32_t kPartyWalkEmblem = 40600001;
constexpr int32_t kSeasonedLevel = 10;
constexpr int kMissionMinutes = 30;
constexpr int kBoughtSlots = 5;
constexpr uint32_t kVictoryBuffShop = 61000101;
constexpr int kBuffPackDays = 3;

// Guilds that a new account may found, with coin for the leaders to spend; members who own every hero, so that each
// has one that a mission's slot asks for; and mission slots that ask for heroes of a grade that no new account has, so
// that each list of missions holds one to be bought.
const std::vector<test::SheetEdit> kPartyWalkEdits = {
    {"ConstDataValue", "constEnum,constValue\nGUILD_CREATE_LEVEL,1\nGUILD_CREATE_COST,200\nGUILD_COIN_DEFAULT,500"},
    test::StartingWith(test::EveryHeroAndFort()),
    {"GuildMissionSlot",
     "slotId,conditionId,conditionGrade,conditionEquip1Id,conditionEquip1Lv,conditionSkin,conditionCount,slotCostType,"
     "slotCost\n1,10100001,3,,,,1,40000001,100\n5,10100005,3,,,,1,40000001,100"}};

/// Three members of one guild, its master first, who play and run their guild by the pointer against the real server.
class GuildOfThreeWalkTest : public test::LobbyTest {
 protected:
  GuildOfThreeWalkTest()
      : LobbyTest(test::EditedWorld("party.db", kPartyWalkEdits, test::EditedFor::ServerAndClients)) {}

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

  void Type(sim::Client& client, const std::string& field, const std::string& text) {
    Tap(client, field);
    const auto in = client.Enter();
    ui::Driver::Find(field)->Get<ui::TextField>()->SetText(text);
  }

  void SeeAndOk(sim::Client& client, const std::string& text) {
    const auto in = client.Enter();
    ASSERT_TRUE(Sees(text)) << text;
    PressOk(client);
  }

  /// A button of the list row that shows this nickname, once there is one.
  ui::Aim OnRowOf(const std::string& nickname, const char* button) {
    const auto in = ann.Enter();
    Node* found = nullptr;
    world.RunUntil([&] { return (found = RowButton(nickname, button)) != nullptr; });
    return found ? ui::Aim(found) : ui::Aim(nickname);
  }

  static Node* RowButton(const std::string& nickname, const char* button) {
    for (Node* node : ui::Aim(nickname).Candidates()) {
      Node* row = node;
      while (row->parent() && row->parent()->name != "Content") row = row->parent();
      if (Node* found = row->parent() ? row->FindDescendant(button) : nullptr) return found;
    }
    return nullptr;
  }

  /// Taps the `index`th widget of a kind that the screen shows, once there are enough.
  template <class T>
  void TapThe(sim::Client& client, size_t index = 0) {
    const auto in = client.Enter();
    ASSERT_TRUE(world.RunUntil([&] { return Scene::Current().FindAll<T>().size() > index; }));
    world.RunUntil([&] { return ui::Driver::CanTap(Scene::Current().FindAll<T>()[index]); });
    client.hand().Tap(Scene::Current().FindAll<T>()[index]);
  }

  // The mission dialog closes itself after some answers.
  void CloseMission(sim::Client& client) {
    const auto in = client.Enter();
    world.Run(1);
    if (ui::Driver::CanTap("GuildOfficeDialog/Close")) client.hand().Tap("GuildOfficeDialog/Close");
  }

  // A slot that a hero meets asks whether to send it; one to be bought shows its price.
  void ConfirmSlot(sim::Client& client) {
    const auto in = client.Enter();
    world.RunUntil([] { return ui::Driver::CanTap("Pay") || ui::Driver::Shows(Etc("PopupGuildMissionSlotOnDesc")); });
    if (ui::Driver::CanTap("Pay")) return client.hand().Tap("Pay");
    PressOk(client);
  }

  void PressOkOn(sim::Client& client) {
    const auto in = client.Enter();
    PressOk(client);
  }

  template <class Check>
  void AwaitModel(sim::Client& client, Check check) {
    const auto in = client.Enter();
    ASSERT_TRUE(world.RunUntil(check));
  }

  static UserGuildInfoAll& Record() { return UserData().userGuild.myGuildInfoAll; }
  static protocol::GuildGrade GradeOf(uint64_t code) {
    for (const GuildMemberDataPtr& member : Record().GuildMembers) {
      if (member->PlayerCode == code) return member->Grade;
    }
    return protocol::GuildGrade::PENDING;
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

TEST_F(GuildOfThreeWalkTest, ThreeMembersOpenJoinAndStartAPartyIntoDidezovUraz) {
  GatherTheGuild();
  ASSERT_NO_FATAL_FAILURE(AcceptTheWelcome(cat));
  ASSERT_NO_FATAL_FAILURE(OpenGuildWindow(cat));

  OpenGuildWindow(ann);
  Tap(ann, "GuildMenuEvent");
  Tap(ann, "DidezovUrazParty");
  ASSERT_TRUE(world.RunUntil([&] { return ShowsPartyRoom(ann); }));
  {
    const auto in = bea.Enter();
    EXPECT_TRUE(world.RunUntil([] { return ui::Driver::Shows(Etc("GuildPartyNoticeText")); }, 3))
        << "the others in the lobby are told of the party";
  }
  {
    const auto in = cat.Enter();
    EXPECT_TRUE(world.RunUntil([] { return ui::Driver::Shows("ChatPartyBadge"); }, 3))
        << "one in the guild window has its chat marked";
  }

  // Bea comes by the banner, which leads into the guild window and its chat, where the party is; Cat by the guild tab.
  ASSERT_NO_FATAL_FAILURE(AcceptTheWelcome(bea));
  Tap(bea, "GuildPartyNotice");
  {
    const auto in = bea.Enter();
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("JoinParty") || ui::Driver::CanTap("EnterGuild"); }));
    if (!ui::Driver::CanTap("JoinParty")) bea.hand().Tap("EnterGuild");
  }
  Tap(bea, "JoinParty");
  ASSERT_TRUE(world.RunUntil([&] { return ShowsPartyRoom(bea); }));
  Tap(cat, "Chat");
  {
    // The invitation in the chat names the one who opened the party, and says no more.
    const std::string invitation = Format(Etc("EventModeGuildPartyInviteText"), NicknameOf(ann));
    const auto in = cat.Enter();
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("JoinParty"); }));
    const std::vector<Node*> lines = ui::Aim("PartyInvitation").Candidates();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front()->Get<ui::Label>()->text(), invitation);
  }
  Tap(cat, "JoinParty");
  ASSERT_TRUE(world.RunUntil([&] { return ShowsPartyRoom(cat); }));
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

// Two members with the guild window open see a third leave, and come back once let in again, without reopening it.
TEST_F(GuildOfThreeWalkTest, AnOpenGuildWindowFollowsTheOthersComingAndGoing) {
  GatherTheGuild();
  ASSERT_NO_FATAL_FAILURE(AcceptTheWelcome(bea));
  ASSERT_NO_FATAL_FAILURE(OpenGuildWindow(ann));
  ASSERT_NO_FATAL_FAILURE(OpenGuildWindow(bea));
  const std::string catName = NicknameOf(cat);
  const uint64_t catCode = CodeOf(cat);
  const auto shownBy = [&](sim::Client& client, bool isShown) {
    const auto in = client.Enter();
    return world.RunUntil([&] { return ui::Driver::Shows(catName) == isShown; }, 3);
  };
  ASSERT_TRUE(shownBy(ann, true));
  ASSERT_TRUE(shownBy(bea, true));

  {
    const auto in = cat.Enter();
    ASSERT_TRUE(Ask<protocol::NoFields>([](auto& outcome) { GameServer().RequestGuildLeave(outcome); }).ok());
  }
  EXPECT_TRUE(shownBy(ann, false)) << "the master's window drops the one who left";
  EXPECT_TRUE(shownBy(bea, false)) << "and so does a member's";

  uint64_t guildCode = 0;
  {
    const auto in = ann.Enter();
    guildCode = Record().guildCode;
  }
  {
    const auto in = cat.Enter();
    ASSERT_TRUE(
        Ask<protocol::SC_GUILD_JOIN>([&](auto& outcome) { GameServer().RequestGuildJoin({guildCode}, outcome); }).ok());
  }
  {
    const auto in = ann.Enter();
    ASSERT_TRUE(Ask<protocol::SC_GUILD_UPDATE_MEMBER>([&](auto& outcome) {
                  GameServer().RequestGuildUpdateMember({.targetCode = catCode, .grade = protocol::GuildGrade::MEMBER},
                                                        outcome);
                }).ok());
  }
  EXPECT_TRUE(shownBy(bea, true)) << "a member's window shows the one let in again";
  AwaitModel(bea, [] { return Record().GuildMembers.size() == 3; });
}

TEST_F(GuildOfThreeWalkTest, TheLeadersRunTheGuildAndItOutlivesARestart) {
  GatherTheGuild();
  for (sim::Client* member : {&bea, &cat}) ASSERT_NO_FATAL_FAILURE(AcceptTheWelcome(*member));
  const uint64_t beaCode = CodeOf(bea);
  const uint64_t catCode = CodeOf(cat);
  ASSERT_NO_FATAL_FAILURE(OpenGuildWindow(ann));

  // The notice and the link are saved; leaving the form with them unsaved asks first.
  Tap(ann, "Options");
  Type(ann, "GuildNotice", "Owls meet at dusk");
  Type(ann, "GuildUrl", "https://owls.example/");
  Tap(ann, "GuildNotice");
  Tap(ann, "OptionTab1");
  {
    const auto in = ann.Enter();
    ASSERT_TRUE(Sees(Etc("PopupGuildOptionChangeDesc1")));
  }
  Tap(ann, "Cancel");
  Tap(ann, "Save");
  ASSERT_NO_FATAL_FAILURE(SeeAndOk(ann, Etc("GuildOptionModifyDesc")));
  ASSERT_NO_FATAL_FAILURE(AwaitModel(ann, [] { return Record().Notice == "Owls meet at dusk"; }));
  ASSERT_NO_FATAL_FAILURE(AwaitModel(ann, [] { return Record().Url == "https://owls.example/"; }));

  // The first mission: each member in turn takes a slot, free for a hero that meets it and bought otherwise, and once
  // it has run Ann collects. The hall's word of the missions that wait leads to them.
  {
    const auto in = ann.Enter();
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("MissionsWaiting"); }));
    ann.hand().Tap("MissionsWaiting");
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("OfficeBuffs"); }));
  }
  const size_t slots = [&] {
    const auto in = ann.Enter();
    return static_cast<size_t>(std::ranges::count_if(
        Tables().guildMissionTable().FindGuildMissionSlotList(Record().GuildMission.at(0)->MissionId),
        [](int32_t slot) { return slot != 0; }));
  }();
  ASSERT_LE(slots, 3U);
  for (size_t slot = 0; slot < slots; ++slot) {
    sim::Client& member = *std::array{&ann, &bea, &cat}[slot];
    if (&member != &ann) {
      ASSERT_NO_FATAL_FAILURE(OpenGuildWindow(member));
      Tap(member, "GuildMenuOffice");
    }
    ASSERT_NO_FATAL_FAILURE(TapThe<GuildOfficeItem>(member));
    ASSERT_NO_FATAL_FAILURE(TapThe<GuildOfficeMemberItem>(member, slot));
    ConfirmSlot(member);
    ASSERT_NO_FATAL_FAILURE(AwaitModel(member, [&] { return Record().GuildMission.at(0)->MemberCount == slot + 1; }));
    CloseMission(member);
  }
  world.server().calendar().Advance(TimeSpan::FromMinutes(kMissionMinutes + 1));
  int64_t scoreBefore = 0;
  {
    const auto in = ann.Enter();
    scoreBefore = Record().MissionScore;
  }
  Tap(ann, "GuildMenuMain");
  Tap(ann, "GuildMenuOffice");
  ASSERT_NO_FATAL_FAILURE(TapThe<GuildOfficeItem>(ann));
  {
    // The dialog lists what the mission's reward list gives, each item with the least of it.
    const auto in = ann.Enter();
    const tables::ShopItemTable& shop = Tables().shopItemTable();
    const auto* mission = Tables().guildMissionTable().FindGuildMission(Record().GuildMission.at(0)->MissionId);
    ASSERT_NE(mission, nullptr);
    const std::string round = shop.FindShopGachaListTableRoundList(static_cast<uint32_t>(mission->rewardId)).at(0);
    ASSERT_FALSE(shop.FindShopGachaTable(round).empty());
    EXPECT_TRUE(Sees(Format("x{0}", shop.FindShopGachaTable(round).front()->min)));
  }
  Tap(ann, "CollectReward");
  ASSERT_NO_FATAL_FAILURE(
      AwaitModel(ann, [] { return Record().GuildMission.at(0)->Status == protocol::GuildMissionStatus::Clear; }));
  ASSERT_NO_FATAL_FAILURE(AwaitModel(ann, [&] { return Record().MissionScore > scoreBefore; }));

  // The master makes Bea a sub-master and a member again, and banishes Cat.
  Tap(ann, "GuildMenuMain");
  Tap(ann, "Options");
  Tap(ann, "OptionTab1");
  Tap(ann, OnRowOf(NicknameOf(bea), "MemberMenu"));
  Tap(ann, OnRowOf(NicknameOf(bea), "Promote"));
  PressOkOn(ann);
  Tap(ann, Etc("ButtonInfoConfirm"));
  ASSERT_NO_FATAL_FAILURE(AwaitModel(ann, [&] { return GradeOf(beaCode) == protocol::GuildGrade::SUBMASTER; }));

  // Bea, a sub-master now, buys a buff pack, which her strip shows while it runs. (The office lists only the buffs
  // that are sold alone.)
  Tap(bea, "GuildMenuMain");
  Tap(bea, "Buffs");
  Tap(bea, "Buff" + std::to_string(kVictoryBuffShop));
  Tap(bea, "BuyBuffPack");
  PressOkOn(bea);
  ASSERT_NO_FATAL_FAILURE(AwaitModel(bea, [] { return ui::Driver::Shows("BuffPackTimeLeft"); }));
  Tap(bea, "GuildBuffDialog/Close");
  ASSERT_NO_FATAL_FAILURE(AwaitModel(bea, [] { return !ui::Driver::Shows(Etc("UiGuildBuffPackNone")); }));
  Tap(ann, OnRowOf(NicknameOf(bea), "MemberMenu"));
  Tap(ann, OnRowOf(NicknameOf(bea), "Demote"));
  PressOkOn(ann);
  ASSERT_NO_FATAL_FAILURE(AwaitModel(ann, [&] { return GradeOf(beaCode) == protocol::GuildGrade::MEMBER; }));
  Tap(ann, OnRowOf(NicknameOf(cat), "MemberMenu"));
  Tap(ann, OnRowOf(NicknameOf(cat), "Banish"));
  PressOkOn(ann);
  ASSERT_NO_FATAL_FAILURE(SeeAndOk(ann, Etc("PopupGuildOptionBanishCompleteDesc1")));
  ASSERT_NO_FATAL_FAILURE(AwaitModel(ann, [&] { return GradeOf(catCode) == protocol::GuildGrade::PENDING; }));
  Tap(ann, "GuildOptionDialog/Close");

  // The master gives the other missions up and renews the finished list; the first renewal of a day is free.
  Tap(ann, "GuildMenuOffice");
  const size_t missions = [&] {
    const auto in = ann.Enter();
    return static_cast<size_t>(Record().MissionCount);
  }();
  for (size_t index = 1; index < missions; ++index) {
    ASSERT_NO_FATAL_FAILURE(TapThe<GuildOfficeItem>(ann, index));
    Tap(ann, "GiveUp");
    PressOkOn(ann);
    ASSERT_NO_FATAL_FAILURE(AwaitModel(
        ann, [&] { return Record().GuildMission.at(index)->Status == protocol::GuildMissionStatus::Giveup; }));
    CloseMission(ann);
  }
  Tap(ann, "RenewMissions");
  PressOkOn(ann);
  ASSERT_NO_FATAL_FAILURE(
      AwaitModel(ann, [] { return Record().GuildMission.at(0)->Status == protocol::GuildMissionStatus::Recruit; }));

  // A slot that asks for more than Ann's heroes are is hers for its price, and the price is paid once.
  struct PaidSlot {
    size_t mission = 0;
    size_t slot = 0;
    int32_t price = 0;
    bool inGold = true;
  };
  const std::optional<PaidSlot> paid = [&]() -> std::optional<PaidSlot> {
    const auto in = ann.Enter();
    const tables::GuildMissionTable& missions = Tables().guildMissionTable();
    for (size_t mission = 0; mission < Record().MissionCount; ++mission) {
      const std::vector<int32_t> slots =
          missions.FindGuildMissionSlotList(Record().GuildMission.at(mission)->MissionId);
      for (size_t index = 0; index < slots.size() && slots[index] != 0; ++index) {
        const tables::GuildMissionSlot* slot = missions.FindGuildMissionSlot(slots[index]);
        if (!slot || ConditionOf(*slot).isMet) continue;
        const tables::ItemList* currency = Tables().iteminfoTable().FindItem(slot->slotCostType);
        return PaidSlot{mission, index, slot->slotCost, currency && currency->type == tables::ItemType::Gold};
      }
    }
    return std::nullopt;
  }();
  ASSERT_TRUE(paid.has_value()) << "the renewed list has a slot that Ann's heroes do not meet";
  const auto money = [inGold = paid->inGold] { return inGold ? UserData().moneyData.gold : UserData().moneyData.gems; };
  int64_t moneyBefore = 0;
  {
    const auto in = ann.Enter();
    moneyBefore = money();
  }
  ASSERT_NO_FATAL_FAILURE(TapThe<GuildOfficeItem>(ann, paid->mission));
  ASSERT_NO_FATAL_FAILURE(TapThe<GuildOfficeMemberItem>(ann, paid->slot));
  {
    const auto in = ann.Enter();
    ASSERT_TRUE(Sees(Etc("PopupGuildMissionEmployDesc")));
  }
  // The back key declines the hire, as its cancel does, and leaves the mission open.
  {
    const auto in = ann.Enter();
    ann.hand().Back();
    world.Run(0.5);
    EXPECT_FALSE(ui::Driver::Shows(Etc("PopupGuildMissionEmployDesc")));
    EXPECT_TRUE(ui::Driver::Shows("MissionSlotList"));
  }
  ASSERT_NO_FATAL_FAILURE(TapThe<GuildOfficeMemberItem>(ann, paid->slot));
  Tap(ann, "Pay");
  ASSERT_NO_FATAL_FAILURE(AwaitModel(ann, [&] { return Record().GuildMission.at(paid->mission)->MemberCount == 1; }));
  ASSERT_NO_FATAL_FAILURE(AwaitModel(ann, [&] { return money() == moneyBefore - paid->price; }));
  CloseMission(ann);

  // The guild shop sells five more member slots for guild coin.
  const int maxMembers = [&] {
    const auto in = ann.Enter();
    return static_cast<int>(Record().maxMemberCount);
  }();
  Tap(ann, "GuildMenuShop");
  Tap(ann, "Good61000001/Buy");
  PressOkOn(ann);
  ASSERT_NO_FATAL_FAILURE(AwaitModel(ann, [&] { return Record().maxMemberCount == maxMembers + kBoughtSlots; }));

  // A member's profile opens from the window, and Cat, now outside, opens the guild's from the finder.
  Tap(ann, "GuildMenuMain");
  Tap(ann, NicknameOf(bea));
  ASSERT_NO_FATAL_FAILURE(AwaitModel(ann, [] { return Scene::Current().Find<ProfileUI>() != nullptr; }));
  Tap(cat, "RankTab");
  Tap(cat, Etc("MainMenuGuild"));
  ASSERT_NO_FATAL_FAILURE(SeeAndOk(cat, Etc("PopupGuildOptionBanishCompleteDesc")))
      << "Cat hears of the banishment at the next look at the guild";
  Tap(cat, "FindGuild");
  Type(cat, "GuildSearch", "Night Owls");
  Tap(cat, "Find");
  Tap(cat, "FoundGuild/GuildEmblem");
  ASSERT_NO_FATAL_FAILURE(AwaitModel(cat, [] { return Scene::Current().Find<GuildProfileDialog>() != nullptr; }));

  // Once the pack has ended, Bea's strip is empty again: her lobby learns the server's time within a minute.
  world.server().calendar().Advance(TimeSpan::FromDays(kBuffPackDays + 1));
  {
    const auto in = bea.Enter();
    EXPECT_TRUE(world.RunUntil([] { return ui::Driver::Shows(Etc("UiGuildBuffPackNone")); }, 90));
  }

  // After a restart of the server all of it is still there.
  world.RestartServer();
  world.Run(10);
  const auto in = ann.Enter();
  const auto record = Ask<protocol::SC_GUILD_INFO_ALL>(
      [](auto& outcome) { GameServer().RequestGuildInfoAll({MyAccount().guildCode}, outcome); });
  ASSERT_TRUE(record.ok());
  EXPECT_EQ(record.reply.notice, "Owls meet at dusk");
  EXPECT_EQ(record.reply.url, "https://owls.example/");
  EXPECT_EQ(record.reply.maxMemberCount, maxMembers + kBoughtSlots);
  std::vector<std::pair<uint64_t, protocol::GuildGrade>> members;
  for (const protocol::GUILD_MEMBER& member : record.reply.guildmember) {
    if (member.grade != protocol::GuildGrade::PENDING) members.emplace_back(member.playerCode, member.grade);
  }
  EXPECT_THAT(members,
              testing::UnorderedElementsAre(testing::Pair(MyAccount().playerCode, protocol::GuildGrade::MASTER),
                                            testing::Pair(beaCode, protocol::GuildGrade::MEMBER)));
}

}  // namespace
}  // namespace orvane::lobby
