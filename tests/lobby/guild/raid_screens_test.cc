#include <gmock/gmock.h>

#include "client/account/server_clock.h"
#include "client/account/social/guild_boss_raid_data.h"
#include "client/support/screen_fixture.h"
#include "core/time.h"
#include "lobby/guild/guild_templates.h"
#include "lobby/guild/raid_page.h"
#include "match/templates.h"
#include "modes/raid/raid_hud.h"
#include "modes/raid/raid_scene.h"
#include "tables/guild/guild_boss_raid_table.h"

namespace orvane::lobby {
namespace {

using protocol::BossRaidErrorCode;

/// The raid's page and battle pieces on their own, with the starter tables and no server.
class RaidScreensTest : public test::ScreenTest {
 protected:
  RaidScreensTest() {
    match::RegisterMatch();  // The bosses' figures.
    RegisterGuild();
    modes::RegisterRaid();
  }

  static bool IsShown(const std::string& name) {
    return std::ranges::any_of(ui::Aim(name).Candidates(), [](Node* node) { return node->active(); });
  }
};

// A reply may name no boss, a fallen one or one that these tables lack; only a boss with a row and health stands on the
// stage, and the countdown shows only while the next boss is still to come.
TEST_F(RaidScreensTest, ABossInfoReplyShowsABossOnlyWithItsRowAndHealth) {
  struct Case {
    const char* what;
    protocol::SC_BOSSRAID_BOSSINFO reply;
    bool showsBoss;
    bool showsCountdown;
  };
  const int64_t soon = ServerNow() + 5 * kTicksPerMinute;
  const int64_t past = ServerNow() - kTicksPerMinute;
  const Case cases[] = {
      {"a boss", {BossRaidErrorCode::Success, 1, 4000, 0}, true, false},
      {"none, one coming", {BossRaidErrorCode::Success, 0, 0, soon}, false, true},
      {"none, none coming", {BossRaidErrorCode::Success, 0, 0, 0}, false, false},
      {"none, its time passed", {BossRaidErrorCode::Success, 0, 0, past}, false, false},
      {"fallen", {BossRaidErrorCode::Success, 1, 0, soon}, false, true},
      {"without a row", {BossRaidErrorCode::Success, 99, 500, 0}, false, false},
  };
  for (const Case& each : cases) {
    GuildBossRaidDataManager::Instance().SetNoBossInfo();
    Ref<GuildBossRaid> page;
    Node& screen = Show([&](theme::Kit& ui) { page = ui.Embed<GuildBossRaid>().Fill().operator->(); });
    page->OnShow();
    page->OnRequestBossInfo({.result = SocketResultType::Success, .reply = each.reply});
    StepFrames(3);
    EXPECT_EQ(IsShown("Boss"), each.showsBoss) << each.what;
    EXPECT_EQ(IsShown("Placeholder"), !each.showsBoss) << each.what;
    EXPECT_EQ(IsShown("NextBossTimer"), each.showsCountdown) << each.what;
    screen.Destroy();
    StepFrames();
    // The stage stood at the scene's root and went with the page.
    EXPECT_FALSE(IsShown("Boss") || IsShown("Placeholder")) << each.what;
  }
}

// The boss is made a frame after the reply and set in place a frame later; one half made when the page goes away is
// made whole when it comes back.
TEST_F(RaidScreensTest, TheBossTakesItsPlaceOverTheFramesAfterTheReply) {
  GuildBossRaidDataManager::Instance().SetNoBossInfo();
  Ref<GuildBossRaid> page;
  Node& screen = Show([&](theme::Kit& ui) { page = ui.Embed<GuildBossRaid>().Fill().operator->(); });
  page->OnShow();
  StepFrames(3);
  page->OnRequestBossInfo({.result = SocketResultType::Success, .reply = {BossRaidErrorCode::Success, 1, 4000, 0}});
  EXPECT_FALSE(IsShown("Boss")) << "not in the frame of the reply";
  const float scale = static_cast<float>(GuildBossRaidDataManager::Instance().BossInfo()->mobScale) / 100;
  const auto bossScale = [] { return ui::Aim("Boss").Candidates().front()->localScale().x; };
  StepFrames();
  ASSERT_TRUE(IsShown("Boss"));
  page->OnHide();
  StepFrames();
  page->OnShow();
  StepFrames(4);
  ASSERT_TRUE(IsShown("Boss"));
  EXPECT_FLOAT_EQ(bossScale(), scale);
  EXPECT_FALSE(IsShown("Placeholder"));
  screen.Destroy();
  StepFrames();
}

// Once the victory has been decided, a blow that fells the last heroes afterwards decides nothing more.
TEST_F(RaidScreensTest, TheFirstOutcomeOfARaidStands) {
  for (const bool victoryFirst : {true, false}) {
    Node& root = *Node::Create("Raid");
    auto& game = *root.Add<modes::GuildBossRaidGame>();
    if (victoryFirst) {
      game.HandleVictory();
      game.HandleDefeat();
    } else {
      game.HandleDefeat();
      game.HandleVictory();
    }
    EXPECT_EQ(game.isVictoryDefeat, victoryFirst);
    root.Destroy();
    StepFrames();
  }
}

// One line of the boss's bar is a share of its full health, never under 100.
TEST_F(RaidScreensTest, ALineOfTheBossBarIsAShareOfItsFullHealthAndAtLeastAHundred) {
  for (const auto& [fullHp, line] : {std::pair{250'000, 25'000}, {1'000, 100}, {1'005, 100}, {20'050, 2'005}}) {
    auto& hud = *Instantiate<modes::GuildBossRaidUI>(modes::GuildBossRaidUI::kPath, UIRoot::DefaultPanel());
    hud.InitMonsterHp(fullHp, fullHp);
    EXPECT_EQ(hud.bossHpSliderLineValue, line) << fullHp;
    hud.node()->Destroy();
  }
}

}  // namespace
}  // namespace orvane::lobby
