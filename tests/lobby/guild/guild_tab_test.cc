#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "authoring/support/edited_tables.h"
#include "client/account/user_data_manager.h"
#include "client/support/best_guild.h"
#include "client/theme/sprites.h"
#include "client/theme/style.h"
#include "client/theme/texts.h"
#include "engine/render/screen.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/driver.h"
#include "engine/ui/label.h"
#include "lobby/guild/guild_finder.h"
#include "lobby/support/lobby_fixture.h"
#include "protocol/records/events.h"
#include "protocol/records/guild.h"
#include "tables/color_table.h"

namespace orvane::lobby {
namespace {

constexpr uint32_t kTabEmblem = 40600001;
constexpr float kWheelNotches = 40;
/// Of the bar that a scrolling list draws along its right edge.
constexpr float kScrollBarWidth = 6;

float BottomOf(Node& node) { return ui::Box::Of(node).WorldCorners()[0].y; }
float TopOf(Node& node) { return ui::Box::Of(node).WorldCorners()[1].y; }
/// In pixels of the screen.
float RightOf(Node& node) { return ui::LocalToScreen(node, ui::Box::Of(node).rect().max()).x; }

/// The community page's guild tab, for one outside a guild, in the lobby against the real server.
class GuildTabTest : public test::LobbyTest {
 protected:
  GuildTabTest() : LobbyTest(test::EditedWorld("tab.db", {test::CheapFounding()})) {}

  /// A regular player in a window of this size, on the guild tab once it lists a few guilds.
  sim::Client& OnTheGuildTab(Vec2 size) {
    sim::Client& client = Regular();
    {
      const auto in = client.Enter();
      Screen::Current().size = size;
    }
    Tap(client, "RankTab");
    Tap(client, Etc("MainMenuGuild"));
    const auto in = client.Enter();
    if (!world.RunUntil([] { return ui::Aim("Apply").Candidates().size() >= 3; })) {
      throw std::runtime_error("The guild tab never listed three guilds");
    }
    return client;
  }
};

// The tab bar lies over the foot of the lobby's pages: the list of guilds ends above it, so that the last guild's
// button can be reached, in a window of the usual shape and in a squarer one.
TEST_F(GuildTabTest, TheLastGuildOfTheListCanBeScrolledAboveTheTabBar) {
  sim::Client& founder = Regular();
  {
    const auto in = founder.Enter();
    ASSERT_TRUE(Ask<protocol::SC_GUILD_CREATE>([](auto& outcome) {
                  GameServer().RequestGuildCreate({.guildName = "Night Owls", .notice = "Hi", .emblem = kTabEmblem},
                                                  outcome);
                }).ok());
  }
  for (const Vec2& size : {Vec2(1280, 720), Vec2(1024, 768)}) {
    sim::Client& ann = OnTheGuildTab(size);
    const auto in = ann.Enter();
    ann.hand().Wheel("GuildTabList", -kWheelNotches);
    ann.hand().Wait(60);

    std::vector<Node*> buttons = ui::Aim("Apply").Candidates();
    std::erase_if(buttons, [](Node* button) { return button->FindAbove<GuildListItem>() == nullptr; });
    ASSERT_FALSE(buttons.empty());
    Node* last = *std::ranges::min_element(buttons, {}, [](Node* button) { return BottomOf(*button); });
    const std::vector<Node*> bars = ui::Aim("NavBar").Candidates();
    ASSERT_EQ(bars.size(), 1U);
    Node& row = *last->FindAbove<GuildListItem>()->node();
    EXPECT_GT(BottomOf(row), TopOf(*bars.front()))
        << "the last guild ends above the bar at " << size.x << " x " << size.y;
    EXPECT_TRUE(ui::Driver::CanTap(last)) << size.x << " x " << size.y;
  }
}

// Guilds that take anyone ("Join") and those that ask first ("Ask to join") list their member counts in one column.
TEST_F(GuildTabTest, TheMemberCountsOfOpenAndAskingGuildsStandInOneColumn) {
  for (const Vec2& size : {Vec2(1280, 720), Vec2(1024, 768)}) {
    sim::Client& ann = OnTheGuildTab(size);
    const auto in = ann.Enter();
    ann.hand().Wait(10);

    EXPECT_TRUE(ui::Driver::Shows(Etc("ButtonInfoJoinRequest1"))) << "a guild that asks first";
    EXPECT_TRUE(ui::Driver::Shows(Etc("ButtonInfoJoinRequest2"))) << "a guild that takes anyone";
    std::vector<float> rights;
    for (Node* count : ui::Aim("MemberCount").Candidates()) {
      if (count->FindAbove<GuildListItem>() != nullptr) rights.push_back(RightOf(*count));
    }
    ASSERT_GE(rights.size(), 3U);
    for (const float right : rights) {
      EXPECT_NEAR(right, rights.front(), 0.5f) << size.x << " x " << size.y;
    }
  }
}

// The banner's buttons stand inside its frame, and the guilds' rows end clear of the list's scroll bar, in a window of
// the usual shape and in a squarer one.
TEST_F(GuildTabTest, TheBannerKeepsItsButtonsInsideAndTheRowsClearOfTheScrollBar) {
  for (const Vec2& size : {Vec2(1280, 720), Vec2(1024, 768)}) {
    sim::Client& ann = OnTheGuildTab(size);
    const auto in = ann.Enter();
    ann.hand().Wait(10);

    const auto only = [](const char* name) {
      const std::vector<Node*> found = ui::Aim(name).Candidates();
      if (found.size() != 1) throw std::runtime_error(fmt::format("{} {} found", found.size(), name));
      return found.front();
    };
    EXPECT_LT(RightOf(*only("RefreshGuilds")), RightOf(*only("GuildTabBanner")) - 1) << size.x << " x " << size.y;
    const float listRight = RightOf(*only("GuildTabList"));
    for (Node* button : ui::Aim("Apply").Candidates()) {
      const GuildListItem* row = button->FindAbove<GuildListItem>();
      if (row == nullptr) continue;
      EXPECT_LT(RightOf(*row->node()), listRight - kScrollBarWidth) << size.x << " x " << size.y;
    }
  }
}

// Last season's best guild, as the event information names it, is marked on the guild tab's banner and in the guild
// window by a glow, a sparkle beside its name and the champion's colour; any other guild's name keeps its own colour.
TEST_F(GuildTabTest, LastSeasonsBestGuildIsMarkedOnTheBannerAndInTheWindow) {
  struct Case {
    const char* guild;
    bool isBest;
  };
  const Case cases[] = {{"Night Owls", true}, {"Hill Hares", false}};
  protocol::GUILD_SIMPLE best;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guild);
    sim::Client& founder = Regular();
    {
      const auto in = founder.Enter();
      ASSERT_TRUE(Ask<protocol::SC_GUILD_CREATE>([&](auto& outcome) {
                    GameServer().RequestGuildCreate({.guildName = c.guild, .notice = "Hi", .emblem = kTabEmblem},
                                                    outcome);
                  }).ok());
      if (c.isBest) best = {MyAccount().guildCode, c.guild};
      Response<protocol::SC_EVENT_INFO> info =
          Ask<protocol::SC_EVENT_INFO>([](auto& outcome) { GameServer().RequestEventInfo(outcome); });
      ASSERT_TRUE(info.ok());
      test::NameBestGuild(best, info.reply);
    }
    Tap(founder, "RankTab");
    Tap(founder, Etc("MainMenuGuild"));
    const auto in = founder.Enter();
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("TabGuildName"); }));
    const Color nameColor = c.isBest ? ColorOf(tables::ColorEnum::SEASON_RANK_1ST_GUILD) : theme::kTextColor;
    const auto nameColorOf = [](const char* name) {
      return ui::Aim(name).Candidates().front()->Get<ui::Label>()->color();
    };
    EXPECT_EQ(ui::Driver::Shows("GuildTabBanner/TopGuildGlow"), c.isBest);
    EXPECT_EQ(ui::Driver::Shows("GuildTabBanner/TopGuildSparkle"), c.isBest);
    EXPECT_EQ(nameColorOf("TabGuildName"), nameColor) << "on the banner";

    // A founder finds the window open over the tab.
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("GuildName") || ui::Driver::CanTap("EnterGuild"); }));
    if (!ui::Driver::Shows("GuildName")) founder.hand().Tap("EnterGuild");
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("GuildName"); }));
    EXPECT_EQ(ui::Aim("TopGuildSparkle").Candidates().size(), c.isBest ? 2U : 0U) << "in the window too";
    EXPECT_EQ(nameColorOf("GuildName"), nameColor) << "in the window";
  }
}

// The lobby keeps its pages when the language changes in the options: the guild tab's buttons, for one outside a guild
// and for a member, are written in the language chosen, not in the one the tab was first shown in.
TEST_F(GuildTabTest, ItsButtonsFollowAChangeOfLanguage) {
  struct Case {
    const char* who;
    bool isMember;
    std::vector<std::pair<const char*, const char*>> buttons;  // name, text key
  };
  const Case cases[] = {
      {"outside a guild", false, {{"FoundGuild", "ButtonGuildCreate"}, {"FindGuild", "ButtonGuildFind"}}},
      {"a member", true, {{"EnterGuild", "ButtonGuildEnter"}}},
  };
  const auto captionOf = [](const char* name) {
    const std::vector<Node*> found = ui::Aim(name).Candidates();
    if (found.size() != 1) throw std::runtime_error(fmt::format("{} {} found", found.size(), name));
    return found.front()->FindBelow<ui::Label>()->text();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    sim::Client& client = Regular();
    if (c.isMember) {
      const auto in = client.Enter();
      ASSERT_TRUE(Ask<protocol::SC_GUILD_CREATE>([](auto& outcome) {
                    GameServer().RequestGuildCreate({.guildName = "Night Owls", .notice = "Hi", .emblem = kTabEmblem},
                                                    outcome);
                  }).ok());
    }
    Tap(client, "RankTab");
    Tap(client, Etc("MainMenuGuild"));
    {
      const auto in = client.Enter();
      const char* last = c.buttons.back().first;
      ASSERT_TRUE(world.RunUntil([&] { return ui::Driver::Shows(last); }));
      // A member finds the guild window open over the tab.
      if (c.isMember && world.RunUntil([] { return ui::Driver::Shows("GuildName"); })) client.hand().Back();
    }
    Tap(client, "Options");
    Tap(client, "Language");
    Tap(client, "日本語");
    Tap(client, "Back");
    const auto in = client.Enter();
    world.Run(1);
    for (const auto& [name, key] : c.buttons) {
      EXPECT_EQ(captionOf(name), Etc(key)) << name;
    }
  }
}

}  // namespace
}  // namespace orvane::lobby
