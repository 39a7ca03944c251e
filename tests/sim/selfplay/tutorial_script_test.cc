/*
 * Plays the scripted tutorial match from start to end under twenty game seeds. Each round sets up
 * a fresh game with the script's heroes, seats the learner first and its opponent second, and lets
 * the driver make the moves. The trace is kept to explain a failure.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/files.h"
#include "rules/engine/seating.h"
#include "sim/selfplay/match_driver.h"
#include "sim/selfplay/self_play.h"
#include "tables/built_tables.h"
#include "tables/lobby/quest_info_table.h"
#include "tables/match/tutorial_table.h"

namespace orvane::selfplay {
namespace {

/// With this seed the driver lets no turn run out, which the script does not provide for.
constexpr uint32_t kPromptPlayersSeed = 1;

rules::SeatLoadout TutorialSeat(const tables::TutorialData& row) {
  return {.heroID = static_cast<uint32_t>(row.heroInfo),
          .heroLevel = row.heroGrade,
          .fortID = static_cast<uint32_t>(row.baseInfo)};
}

TEST(TutorialScript, TheLearnerWinsWithItsLastStepWhateverTheSeed) {
  using Row = tables::QuestInfoTable::DataType;
  const tables::DataTable& tables = tables::StarterTables();
  const auto& setup = tables.questinfoTable().records_TutorialData;
  const tables::TutorialTable& script = *tables.tutorialTable();
  const BoardSource boards = BoardsIn(ProgramFolder() / "../content");

  // The game's seed varies while the driver's stays the same, so differences between rounds come
  // from the rules' own randomness.
  for (int32_t seed = 1; seed <= 20; ++seed) {
    Tally tally;
    std::ostringstream trace;
    Referee referee(tally, &trace);
    rules::RuleManager game(tables, {}, boards(*tables.mapTable().GetMapInfo(setup.Find(Row::MAP)->mapInfo)), seed,
                            referee);
    // Has to come before the seating, which hands each player its part of this data.
    const rules::TutorialInGameData& heroes = game.InitTutorialData(script);
    const rules::Player* learner = SeatPlayer(game, 1, TutorialSeat(*setup.Find(Row::NEWBI)), &heroes.myCharacterData);
    ASSERT_TRUE(learner && SeatPlayer(game, 2, TutorialSeat(*setup.Find(Row::AI)), &heroes.aiCharacterData));
    ASSERT_TRUE(game.StartGame());

    RandomChoices choices(kPromptPlayersSeed);
    // The result is the winner's number, and the learner sits at 1.
    ASSERT_EQ(MatchDriver(game, referee, choices).Play(/*maxTurns=*/20), 1u) << trace.str();
    // Equal counts mean that the win came with the script's last step, with none left over.
    ASSERT_EQ(game.currentBehaviourCount(), script.records_TutorialFlow.size()) << trace.str();
    EXPECT_EQ(learner->BlockNumber, game.curTutorialFlowData()->afterBlockNum);
  }
}

}  // namespace
}  // namespace orvane::selfplay
