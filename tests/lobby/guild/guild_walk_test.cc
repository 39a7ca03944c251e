#include <gmock/gmock.h>

#include "authoring/support/edited_tables.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "engine/scene/clock.h"
#include "engine/ui/driver.h"
#include "engine/ui/text_field.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "lobby/support/lobby_fixture.h"
#include "protocol/records/guild.h"
#include "protocol/records/guild_activity.h"
#include "tables/const_data_table.h"

namespace orvane::lobby {
namespace {

constexpr int64_t kDonation = 100;

/// A player finds a guild, is taken in by its computer master, lives in it, leaves it and founds one, all by the
/// pointer against the real server.
class GuildWalkTest : public test::LobbyTest {
 protected:
  GuildWalkTest() : LobbyTest(test::EditedWorld("walk.db", {test::CheapFounding()})) {}

  void Type(sim::Client& client, const std::string& field, const std::string& text) {
    Tap(client, field);
    const auto in = client.Enter();
    ui::Driver::Find(field)->Get<ui::TextField>()->SetText(text);
  }

  void AwaitAndOk(sim::Client& client, const std::string& text) {
    ASSERT_TRUE(Sees(text)) << text;
    PressOk(client);
  }

  static UserGuild& Guild() { return UserData().userGuild; }
};

TEST_F(GuildWalkTest, FindJoinLiveLeaveAndFoundAGuildByThePointer) {
  sim::Client& ann = Regular();
  Tap(ann, "RankTab");
  Tap(ann, Etc("MainMenuGuild"));
  Tap(ann, "FindGuild");
  Type(ann, "GuildSearch", "lantern");
  Tap(ann, "Find");
  Tap(ann, "FoundGuild/Apply");
  {
    // The answer that joins stands on the left, Cancel on the right.
    const auto in = ann.Enter();
    ASSERT_TRUE(Sees(Etc("PopupGuildJoinDesc", "Lantern Wardens")));
    const auto left = [](const std::string& caption) {
      Node& button = *ui::Aim(caption).Candidates().at(0);
      return button.ToWorld(Vec3(ui::Box::Of(button).rect().x, 0, 0)).x;
    };
    EXPECT_LT(left(Etc("ButtonInfoConfirm")), left(Etc("ButtonInfoCancel")));
  }
  Tap(ann, Etc("ButtonInfoConfirm"));
  ASSERT_NO_FATAL_FAILURE(AwaitAndOk(ann, Etc("PopupGuildJoinRequestCompleteDesc")));
  EXPECT_EQ(Guild().guildType, UserGuild::MyGuildMemberType::GuildWait);

  // The computer master takes the application a minute later, at the guild's next look, and the guild window opens.
  world.server().calendar().Advance(TimeSpan::FromMinutes(2));
  Tap(ann, "RefreshGuilds");
  ASSERT_NO_FATAL_FAILURE(AwaitAndOk(ann, Etc("PopupGuildJoinCompleteDesc", "Lantern Wardens")));
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("Attend"); }));
  EXPECT_EQ(Guild().guildType, UserGuild::MyGuildMemberType::GuildMember);

  // Beside the button stands what a check-in brings the guild, until the member has checked in.
  const std::string reward =
      "+" +
      std::to_string(Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::GUILD_DAILYREWARD_GUILDCOIN));
  EXPECT_TRUE(ui::Driver::Shows(reward));
  const int64_t coinBefore = Guild().myGuildInfoAll.point;
  Tap(ann, "Attend");
  ASSERT_TRUE(world.RunUntil([&] { return Guild().myGuildInfoAll.point > coinBefore; }));
  EXPECT_FALSE(ui::Driver::Shows(reward));
  const int64_t goldBefore = UserData().moneyData.gold;
  Tap(ann, "Donate");
  PressOk(ann);
  ASSERT_TRUE(world.RunUntil([&] { return UserData().moneyData.gold == goldBefore - kDonation; }));

  // A line with tags goes out as it was typed, and comes back once, shown as written.
  Tap(ann, "Chat");
  Type(ann, "ChatInput", "<color=red>hello</color>");
  Tap(ann, "Send");
  ASSERT_TRUE(world.RunUntil([] {
    return std::ranges::count_if(Guild().userGuildChat.GuildChatSync, [](const GuildChatDataPtr& line) {
             return line->message == "<color=red>hello</color>";
           }) == 1;
  }));
  ASSERT_TRUE(Sees(MyAccount().nickName + " : <color=red>hello</color>"));
  Tap(ann, "GuildChatDialog/Close");

  Tap(ann, "Options");
  Tap(ann, "Leave");
  PressOk(ann);
  ASSERT_NO_FATAL_FAILURE(AwaitAndOk(ann, Etc("PopupGuildOptionOutCompleateDesc")));
  EXPECT_FALSE(Guild().HasGuild());

  // Founding: a character that names may not hold is refused as it is typed, and the price is paid once.
  // The server founds guilds cheaply here; the client's own check of the level and the gold is met as a player of some
  // weeks would meet it, and the reply brings back the gold that the server holds.
  const int64_t goldBeforeFounding = UserData().moneyData.gold;
  {
    const auto in = ann.Enter();
    MyAccount().level = 10;
    UserData().moneyData.gold = 10'000;
  }
  Tap(ann, "FoundGuild");
  Type(ann, "GuildName", "Owls!");
  EXPECT_EQ(ui::Driver::Find("GuildName")->Get<ui::TextField>()->text(), "Owls");
  Type(ann, "GuildName", "Night Owls");
  Tap(ann, "Create");
  ASSERT_TRUE(
      world.RunUntil([] { return UserData().userGuild.guildType == UserGuild::MyGuildMemberType::GuildMaster; }));
  EXPECT_EQ(UserData().moneyData.gold, goldBeforeFounding - test::kCheapFoundingPrice);
  EXPECT_EQ(Guild().myGuildInfoAll.guildName, "Night Owls");
  EXPECT_EQ(Guild().myGuildInfoAll.guildWaitMember.size(), 3U) << "residents ask to join a new guild";

  // Everything is still there after a restart of the server.
  world.RestartServer();
  world.Run(10);
  const auto record = Ask<protocol::SC_GUILD_INFO_ALL>(
      [](auto& outcome) { GameServer().RequestGuildInfoAll({MyAccount().guildCode}, outcome); });
  ASSERT_TRUE(record.ok()) << static_cast<int>(record.result) << " " << (record.error ? record.error->message : "");
  EXPECT_EQ(record.reply.guildName, "Night Owls");
}

// The guild-party banner opens the guild window, which asks for the whole chat, and then the chat, which empties the
// lines and asks for the whole chat again: both answers come after the emptying, and each line is held once.
TEST_F(GuildWalkTest, TheChatOpenedFromTheGuildPartyBannerHoldsEachLineOnce) {
  sim::Client& ann = Regular();
  {
    const auto in = ann.Enter();
    ASSERT_TRUE(Ask<protocol::SC_GUILD_CREATE>([](auto& outcome) {
                  GameServer().RequestGuildCreate({.guildName = "Night Owls", .emblem = 40600001}, outcome);
                }).ok());
    ann.Launch();
    AwaitScene(SceneType::Lobby);
    ASSERT_TRUE(Ask<protocol::SC_CHAT_SYNC>([](auto& outcome) {
                  GameServer().RequestGuildChat({.lastTick = UtcNow().ticks, .message = "hello"}, outcome);
                }).ok());
    Lobby::Current()->lobbyUi().ShowGuildPartyNotice();
  }
  Tap(ann, "GuildPartyNotice");
  const auto in = ann.Enter();
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("GuildMenuEvent") || ui::Driver::CanTap("EnterGuild"); }));
  if (ui::Driver::CanTap("EnterGuild")) ann.hand().Tap("EnterGuild");
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("ChatInput"); }));
  world.Run(2);
  const auto hellos = std::ranges::count_if(Guild().userGuildChat.GuildChatSync,
                                            [](const GuildChatDataPtr& line) { return line->message == "hello"; });
  EXPECT_EQ(hellos, 1);
}

}  // namespace
}  // namespace orvane::lobby
