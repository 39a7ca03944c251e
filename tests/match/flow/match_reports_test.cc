/*
 * Checks, from a table of outcomes, which stage and score a wanted battle reports and whether its
 * record goes along.
 */
#include "match/flow/match_reports.h"

#include <gtest/gtest.h>

namespace orvane::match {
namespace {

TEST(WantedReportTest, SendsTheBattleOnlyWhenItMayRank) {
  // The reported stage stops at the last: 11 of 10 becomes 10. Outside a hunt the score is 1 even
  // for a loss. A won hunt scores its prey, 2 + 0 + 1 = 3, while a lost or empty one scores 0 and
  // sends no record.
  const struct {
    const char* name;
    WantedOutcome outcome;
    std::array<int32_t, 3> hunted;
    int stage;
    int score;
    bool hasBattle;
  } cases[] = {
      {"lost", {false, 10, 10}, {}, 10, 1, false},
      {"an early stage", {true, 9, 10}, {}, 9, 1, false},
      {"the last stage", {true, 10, 10}, {}, 10, 1, true},
      {"beyond it, level with the tenth", {true, 11, 10, false, 11}, {}, 10, 1, true},
      {"behind the tenth", {true, 10, 10, false, 11}, {}, 10, 1, false},
      {"a hunt", {true, 1, 10, true}, {2, 0, 1}, 1, 3, true},
      {"a hunt without prey", {true, 1, 10, true}, {}, 1, 0, false},
      {"a lost hunt", {false, 1, 10, true}, {2, 0, 1}, 1, 0, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    WantedBattleInfo battle;
    battle.huntedMobCount = each.hunted;
    const protocol::CS_MODE_WANTED_FINISH report = MakeWantedResultProtocol(each.outcome, battle);
    EXPECT_EQ(report.stage, each.stage);
    EXPECT_EQ(report.score, each.score);
    EXPECT_EQ(!report.battleInfo.empty(), each.hasBattle);
  }
}

}  // namespace
}  // namespace orvane::match
