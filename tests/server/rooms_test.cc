/*
 * Checks two features through requests to a test server: the rewards for reading rule book
 * chapters, and the stages of the Wanted event. The rule book tests claim chapters and follow the
 * flag bits and the balances. The Wanted tests start and finish stages as a client does, one
 * finish for each start, and read the event's state and its list of best players. Moving the
 * server's calendar lets the residents play on, so the same list shows accounts alone at first and
 * residents later.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <set>

#include "server/population/population.h"
#include "server/support/test_world.h"

namespace orvane::test {
namespace {

using namespace protocol;

// A chapter's bit in the flag is its id less 1001: kBattle sets bit 1 (0b10) and kCards bit 4
// (0b10000), while kStory would be bit 0.
constexpr uint32_t kStory = 1001, kBattle = 1002, kCards = 1005;

/// The rule book's rewards, each paid once.
struct RuleBookRewards : testing::Test {
  TestWorld world;
  TestPlayer& ann = world.AddPlayer();
};

TEST_F(RuleBookRewards, EachChapterPaysOnceAndTheFlagSaysSo) {
  const SC_PLAYER_INFO before = ann.Info();
  EXPECT_EQ(before.rulebookFlag, 0);
  // 0xfe has bits 1 to 7 set and bit 0, the story's, clear.
  EXPECT_EQ(before.rulebookFlagTotal, 0xfe) << "every chapter but the story has a reward";

  const SC_READ_RULEBOOK gold = ann.game->Ask(op::ReadRulebook, {kBattle});
  EXPECT_EQ(gold.rulebookFlag, 0b10);
  EXPECT_EQ(gold.addStack, 300);
  EXPECT_EQ(gold.totalStack, before.coin + 300);
  const SC_READ_RULEBOOK gems = ann.game->Ask(op::ReadRulebook, {kCards});
  EXPECT_EQ(gems.rulebookFlag, 0b10010);
  // The total is that of the currency paid: gems here, gold for the chapter above.
  EXPECT_EQ(gems.totalStack, before.cash + 10);
  EXPECT_EQ(ann.Info().rulebookFlag, 0b10010);
}

TEST_F(RuleBookRewards, AClaimOfNoRewardIsRefusedAndChangesNothing) {
  // Claimed once beforehand, so that the first case below is a repeat; the balances to compare are
  // read after this payment.
  ann.game->Ask(op::ReadRulebook, {kBattle});
  const SC_PLAYER_INFO before = ann.Info();
  for (const auto& [what, id, code] : {std::tuple{"again", kBattle, ErrorCode::COMMON_REWARD_ALREADY_GIVEN},
                                       {"a chapter without a reward", kStory, ErrorCode::DEBUG_MESSAGE},
                                       {"an unknown chapter", 9999u, ErrorCode::DEBUG_MESSAGE}}) {
    SCOPED_TRACE(what);
    EXPECT_EQ(ann.game->Refusal(op::ReadRulebook.request.Encode({id})), code);
  }
  const SC_PLAYER_INFO after = ann.Info();
  EXPECT_EQ(after.rulebookFlag, before.rulebookFlag);
  EXPECT_EQ(after.coin, before.coin);
  EXPECT_EQ(after.cash, before.cash);
}

}  // namespace
}  // namespace orvane::test

namespace orvane::test {
namespace {

/// The stages of a Wanted event, played one after the other.
struct WantedStages : testing::Test {
  // Static, as it is called to initialise the world while the fixture is still being built.
  static server::Options WantedRunning() {
    server::Options options;
    options.switches.eventMode.mode = GameMode::WANTED;
    // Opens as the test begins, before the residents have played.
    options.switches.eventMode.start = DateTime::FromCivil({2030, 12, 14}).ticks;
    return options;
  }

  SC_MODE_WANTED_START Start(TestPlayer& player, uint8_t stage) {
    return player.game->Ask(op::RequestWantedStart, {GameMode::WANTED, stage, 10100001});
  }
  // Sends a score of 1 whether the stage was won or lost, so a difference in the standings comes
  // from the outcome. An empty battle text stands for a run without a record.
  SC_MODE_WANTED_FINISH Finish(TestPlayer& player, uint8_t stage, bool win, std::string battle = {}) {
    return player.game->Ask(op::RequestWantedFinish, {.win = win, .stage = stage, .score = 1, .battleInfo = battle});
  }
  SC_EVENTMODE_INFO Event(TestPlayer& player) { return player.game->Ask(op::RequestEventModeInfo); }

  TestWorld world{WantedRunning()};
  TestPlayer& ann = world.AddPlayer();
  TestPlayer& bob = world.AddPlayer();
};

TEST_F(WantedStages, AWonStageOpensTheNextAndTheBestPlayersFollowTheWins) {
  EXPECT_EQ(Event(ann).stage, 1);
  EXPECT_EQ(Event(ann).tableID, 3u);
  ASSERT_EQ(Start(ann, 1).modeErrorCode, ModeErrorCode::Success);
  // A lost run is accepted as a valid finish, but it pays nothing and leaves the stage where it
  // was.
  const SC_MODE_WANTED_FINISH lost = Finish(ann, 1, false);
  EXPECT_EQ(lost.modeErrorCode, ModeErrorCode::Success);
  EXPECT_TRUE(lost.rewardItems.empty());
  EXPECT_EQ(Event(ann).stage, 1);

  ASSERT_EQ(Start(ann, 1).modeErrorCode, ModeErrorCode::Success);
  EXPECT_FALSE(Finish(ann, 1, true, R"({"skinId": 10500201})").rewardItems.empty()) << "a cleared stage pays";
  EXPECT_EQ(Event(ann).stage, 2);
  ASSERT_EQ(Start(bob, 1).modeErrorCode, ModeErrorCode::Success);
  // The closing brace is missing on purpose, so that bob's win counts while his record does not
  // parse.
  Finish(bob, 1, true, R"({"skinId": 10500203)");
  ASSERT_EQ(Start(ann, 2).modeErrorCode, ModeErrorCode::Success);
  Finish(ann, 2, true);

  const SC_MODE_WANTED_BESTPLAYERS best = bob.game->Ask(op::RequestWantedBestPlayers);
  ASSERT_EQ(best.modeErrorCode, ModeErrorCode::Success);
  // The event has only just opened, so no resident is listed beside the two accounts.
  ASSERT_EQ(best.playerInfos.size(), 2u);
  EXPECT_EQ(best.playerInfos[0].playerCode, ann.Info().playerCode);
  // Ann finished three runs, each with a score of 1, and the lost one added nothing.
  EXPECT_EQ(best.playerInfos[0].score, 2);
  EXPECT_EQ(best.score, 1) << "bob's own";
  // Ann has won stage 2, and that opened stage 3.
  EXPECT_EQ(best.highestStage, 3);
  EXPECT_EQ(best.battleInfos.size(), 1u) << "a record that does not parse is never handed out";
  // Still the record of ann's first win, as her second finish sent none.
  EXPECT_EQ(nlohmann::json::parse(best.battleInfos.begin()->second).at("skinId"), 10500201);
}

TEST_F(WantedStages, ResidentsPlayAsTheEventGoesOnAndStandAmongTheBestWithRecords) {
  ASSERT_EQ(Start(ann, 1).modeErrorCode, ModeErrorCode::Success);
  Finish(ann, 1, true, R"({"skinId": 10500201})");
  world.server->calendar().Advance(TimeSpan::FromDays(2));

  const SC_MODE_WANTED_BESTPLAYERS best = bob.game->Ask(op::RequestWantedBestPlayers);
  // The list ends at ten, and the residents fill it, so ann's single win no longer shows.
  ASSERT_EQ(best.playerInfos.size(), 10u);
  EXPECT_TRUE(std::ranges::is_sorted(best.playerInfos, std::greater{}, &MODE_WANTED_BESTPLAYERINFO::score));
  const auto residents = std::ranges::count_if(best.playerInfos, [](const MODE_WANTED_BESTPLAYERINFO& info) {
    return server::Population::IsResident(info.playerCode);
  });
  EXPECT_EQ(residents, 10) << "two days of play put them above a single win";
  const MODE_WANTED_BESTPLAYERINFO& first = best.playerInfos.front();
  EXPECT_FALSE(first.userName.empty());
  // Records are keyed by the player code written as decimal text.
  const auto record = nlohmann::json::parse(best.battleInfos.at(std::to_string(first.playerCode)));
  EXPECT_TRUE(record.contains("skinId"));
  EXPECT_GT(record.value("baseId", 0u), 0u) << "the detail shows the resident's fort";
  // A won hunt: the opponent was beaten down and hit back on the way.
  EXPECT_GE(record.value("LocalAttackDamage", 0), 80) << "at least the first opponent's health";
  EXPECT_GT(record.value("LocalHitDamage", 0), 0);
  // The hardest single hit cannot exceed the damage of the whole fight, and what the opponent took
  // is what this side dealt.
  EXPECT_LE(record.value("LocalMaxDamage", 0), record.value("LocalAttackDamage", 0));
  EXPECT_EQ(record.value("OtherHitDamage", 0), record.value("LocalAttackDamage", 0));
  EXPECT_EQ(best.highestStage, 5) << "the residents have reached the last stage";

  world.server->calendar().Advance(TimeSpan::FromDays(1));
  EXPECT_GT(bob.game->Ask(op::RequestWantedBestPlayers).playerInfos.front().score, first.score);

  // Each plays at a pace of its own, so that three weeks on the best are not a few blocks of equal scores.
  world.server->calendar().Advance(TimeSpan::FromDays(20));
  // The set merges equal scores, so 7 entries mean at least seven different scores among the
  // players listed.
  std::set<float> scores;
  for (const MODE_WANTED_BESTPLAYERINFO& info : bob.game->Ask(op::RequestWantedBestPlayers).playerInfos) {
    scores.insert(info.score);
  }
  EXPECT_GE(scores.size(), 7u);
}

TEST_F(WantedStages, AStageBeyondReachOrNeverStartedIsRefusedAndChangesNothing) {
  const int32_t tickets = ann.Info().eventModeTicket;
  // Errors of this event come inside an ordinary reply, so Ask is used and the code is read from
  // it.
  EXPECT_EQ(Start(ann, 2).modeErrorCode, ModeErrorCode::NoPermission);
  EXPECT_EQ(Finish(ann, 1, true).modeErrorCode, ModeErrorCode::NoGameRoomInfo);
  // Neither the refused start nor the finish without a start has used a ticket; the accepted start
  // below takes one.
  EXPECT_EQ(ann.Info().eventModeTicket, tickets);
  EXPECT_EQ(Event(ann).stage, 1);
  ASSERT_EQ(Start(ann, 1).modeErrorCode, ModeErrorCode::Success);
  EXPECT_EQ(ann.Info().eventModeTicket, tickets - 1);
  // The run under way is for stage 1, and a win claimed for stage 2 does not match it.
  EXPECT_EQ(Finish(ann, 2, true).modeErrorCode, ModeErrorCode::NoGameRoomInfo) << "not the stage that was started";
}

}  // namespace
}  // namespace orvane::test
