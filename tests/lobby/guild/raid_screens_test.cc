#include <gmock/gmock.h>

#include "client/account/server_clock.h"
#include "client/account/social/guild_boss_raid_data.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/support/screen_fixture.h"
#include "core/time.h"
#include "engine/animation/particles.h"
#include "lobby/guild/guild_templates.h"
#include "lobby/guild/raid_page.h"
#include "lobby/ranking/rank_reward_dialog.h"
#include "lobby/ranking/ranking_templates.h"
#include "match/avatar/game_player.h"
#include "match/templates.h"
#include "modes/raid/raid_fighter.h"
#include "modes/raid/raid_hud.h"
#include "modes/raid/raid_scene.h"
#include "tables/guild/guild_boss_raid_table.h"
#include "tables/lobby/season_event_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {
namespace {

using protocol::BossRaidErrorCode;

/// The raid's page and battle pieces on their own, with the starter tables and no server.
class RaidScreensTest : public test::ScreenTest {
 protected:
  RaidScreensTest() {
    match::RegisterMatch();  // The bosses' figures.
    RegisterGuild();
    RegisterRanking();  // The reward tiers.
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

// A hero felled in the middle of its swing still lands the swing's blow, as the fall cuts the swing short, and the boss
// loses it. The last hero's fall decides the defeat, whose report waits for that blow, not for the fall to play out,
// and carries it; a blow that brings the boss down so makes it a victory.
TEST_F(RaidScreensTest, AHeroFelledMidSwingStillLandsItsBlowAndTheOutcomeWaitsForIt) {
  struct Case {
    int32_t bossHp;
    bool isVictory;
  };
  for (const auto& [bossHp, isVictory] : {Case{100, false}, Case{11, true}}) {
    Node& root = *Node::Create("Raid");
    auto& game = *root.Add<modes::GuildBossRaidGame>();
    const tables::CharacterSkin& skin = Tables().characterSkinTable().records_CharacterSkin.front();
    Node& avatar = *AssetManager::CreateGameObject(skin.prefabPath, &root);
    auto& fighter = *avatar.Add<modes::GuildBossRaidPlayer>();
    fighter.TransitionFromGamePlayer(*avatar.Get<match::GamePlayer>());
    fighter.Initialize();
    fighter.InitHP(50);
    fighter.SetAP(11);
    game.gbrPlayers = {&fighter};
    game.bossHp = bossHp;
    fighter.StartRoutine(
        fighter.CorAttackLoop({&game, [&game, &fighter](bool isCritical) { game.OnFighterHit(fighter, isCritical); }}));
    StepFrames(3);
    ASSERT_TRUE(fighter.IsAttacking());
    ASSERT_EQ(game.totalDamage, 0) << "the blow comes late in the swing";

    fighter.HandleDeath();
    game.HandleDefeat();
    const float fellAt = GameTime();
    EXPECT_FALSE(game.isResultDecided) << "decided before the blow";
    ASSERT_TRUE(StepUntil([&] { return game.isResultDecided; }, 3)) << bossHp;
    EXPECT_LT(GameTime() - fellAt, 0.1f) << "the fall cuts the swing short, and its blow lands at once";
    EXPECT_EQ(game.totalDamage, 11) << bossHp;
    EXPECT_EQ(game.bossHp, bossHp - 11) << bossHp;
    EXPECT_EQ(game.reportedDamage, 11) << bossHp;
    EXPECT_EQ(game.isVictoryDefeat, isVictory) << bossHp;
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

// A reward tier says how much of each reward it pays; a single box needs no number.
TEST_F(RaidScreensTest, ARewardTierShowsTheAmountsItPays) {
  const auto awards = Tables().seasonEventTable().FindArenaAward(tables::SeasonEventTable::LeagueType::GuildBoss);
  ASSERT_FALSE(awards.empty());
  auto& row = *Instantiate<RankRewardItem>(RankRewardItem::kPath, UIRoot::DefaultPanel());
  row.SetData(awards.front());
  row.SetItem(0);
  StepFrames();
  std::vector<std::string> counts;
  for (Node* count : ui::Aim("RewardCount").Candidates()) {
    if (count->active()) counts.push_back(count->Get<ui::Label>()->text());
  }
  EXPECT_THAT(counts, testing::ElementsAre("250", "2,500"));
  row.node()->Destroy();
}

// The HUD's animator names the raid as the battle starts and lets it go, and brings the victory with its reward button.
TEST_F(RaidScreensTest, TheHudPlaysItsIntroAndItsVictory) {
  auto& hud = *Instantiate<modes::GuildBossRaidUI>(modes::GuildBossRaidUI::kPath, UIRoot::DefaultPanel());
  hud.StartGameAnim();
  StepFrames(3);
  EXPECT_TRUE(IsShown("IntroBanner"));
  StepSeconds(2);
  EXPECT_FALSE(IsShown("IntroBanner")) << "the intro ends by itself";
  EXPECT_FALSE(IsShown("RaidReward"));
  hud.ShowWin();
  StepSeconds(1);
  EXPECT_TRUE(ui::Driver::CanTap("RaidReward"));
  hud.node()->Destroy();
}

// Every hit swells the running total; the points count up only once the result's burst has played.
TEST_F(RaidScreensTest, TheTotalSwellsAtEachHitAndThePointsWaitForTheBurst) {
  auto& hud = *Instantiate<modes::GuildBossRaidUI>(modes::GuildBossRaidUI::kPath, UIRoot::DefaultPanel());
  hud.StartGameAnim();
  hud.InitTotalDamage();
  hud.SetTotalDamage(120);
  StepFrames();
  Node& total = *ui::Aim("TotalDamage").Candidates().front()->parent();
  EXPECT_GT(total.localScale().x, 1.05f);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(total.localScale().x, 1);
  hud.SetTotalDamage(240);
  StepFrames();
  EXPECT_GT(total.localScale().x, 1.05f) << "each hit plays it again";

  hud.SetResultData(10, 0, 3, 0, 240, 50);
  hud.ShowResult();
  const float burst = ui::Aim("ResultBurst").Candidates().front()->Get<ParticleSystem>()->duration();
  StepSeconds(burst * 0.8f);
  EXPECT_EQ(ui::Aim("TotalGP").Candidates().front()->Get<ui::Label>()->text(), "GP 0");
  StepSeconds(burst + 1.5f);
  EXPECT_EQ(ui::Aim("TotalGP").Candidates().front()->Get<ui::Label>()->text(), "GP 10");
  hud.node()->Destroy();
}

}  // namespace
}  // namespace orvane::lobby
