/*
 * Runs whole self-played matches and checks their report and printed output. One test compares
 * digests between runs, the other breaks a limit in the tables to see how errors are reported.
 */
#include "sim/selfplay/self_play.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "authoring/support/edited_tables.h"
#include "core/files.h"

namespace orvane::selfplay {
namespace {

SelfPlayReport PlayStarter(const SelfPlayOptions& options, std::ostream& out,
                           const tables::DataTable& tables = tables::StarterTables()) {
  return RunSelfPlay(tables, BoardsIn(ProgramFolder() / "../content"), options, out);
}

TEST(SelfPlay, PlaysTheSameMatchesFromTheSameSeed) {
  std::ostringstream out;
  const SelfPlayReport report = PlayStarter({.matches = 20, .seed = 7}, out);
  EXPECT_EQ(out.str(), "");
  EXPECT_GE(report.finished, 19u);
  // The digest has to match with tracing on as well, so tracing must not influence play.
  EXPECT_EQ(PlayStarter({.matches = 20, .seed = 7, .trace = true}, out).digest, report.digest);
  EXPECT_THAT(out.str(), testing::HasSubstr(" wins\n"));
  EXPECT_NE(PlayStarter({.matches = 20, .seed = 8}, out).digest, report.digest);
}

TEST(SelfPlay, NamesTheSeedOfABrokenBoundAndWhatItNeverSaw) {
  // With a limit of -1 even an empty purse is over it, so both matches report an error.
  const auto noPurse =
      test::EditedTables({{"ConstDataValue", "constEnum,constValue\nMAX_PLAYER_INGAME_GOLD_COUNT,-1"}});
  std::ostringstream out;
  const SelfPlayReport report = PlayStarter({.matches = 2, .seed = 40}, out, *noPurse);
  EXPECT_EQ(report.errors, 2u);
  // The second match runs from 40 + 1, and its own seed is printed so that it can be replayed
  // alone.
  EXPECT_THAT(out.str(), testing::HasSubstr("--seed 41"));
  EXPECT_THAT(report.unreached, testing::IsSupersetOf({"card:Swap", "magic:Meteor"}));
}

}  // namespace
}  // namespace orvane::selfplay
