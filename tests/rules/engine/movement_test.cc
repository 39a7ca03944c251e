/*
 * Rolls dice and walks the board through the request and answer events of a test match. The dice
 * tests hand a fixed die and a card to Roll and compare totalMoveCount, whose sign gives the
 * direction. The walking tests place a player, announce the steps and then ask for one leg after
 * another until the answer says there is none left. Arrivals are asked for separately, so a walk
 * by itself tells nothing about what the block at its end does.
 */
#include "rules/engine/engine_fixture.h"

namespace orvane::rules {
namespace {

using namespace test;
using tables::StatusJob;
using testing::ElementsAre;

/// Each roll of a table starts from a clean player.
class Dice : public EngineTest {
 protected:
  // The ID list has to go as well as the effects. An ID left in it could keep the next row of a
  // table from installing its effect, and that row would then measure a plain roll.
  void Cleanse() {
    StatusEffectResult ended;
    p1.playerStatusEffectController.RemoveStatusEffectsAll(ended, CheckDestroyConditionType::DoNotCheckCondition);
    p1.playerStatusEffectController.ClearCannotInstallIDList();
  }
};

using Walking = EngineTest;

TEST_F(Dice, TheCardScalesTheDie) {
  const std::pair<TestCard, int> cases[] = {{kDie4, 4},    {kDouble, 8},  {kReverse, -4},   {kDoubleReverse, -8},
                                            {kTriple, 12}, {kPlusTwo, 6}, {kPlusNothing, 4}};
  for (const auto& [card, steps] : cases) {
    EXPECT_EQ(Roll(card, 4)->totalMoveCount, steps) << card;
    // The die is passed in, so a roll without confusion must leave the random generator untouched.
    EXPECT_EQ(match.TakeDraws(), 0u);
  }
}

TEST_F(Dice, StatusEffectsChangeTheSteps) {
  // Halving drops the fraction, so 5 reversed gives -2, but a die of 1 still moves one step.
  // Subtraction works on the distance before the sign: 4 doubled is 8, less 3 is 5, reversed -5.
  // It stops at 0 instead of turning the player round. The blocking effects judge the die and not
  // the steps: 3 doubled passes the even block as 6, and -3 counts as odd.
  const struct {
    StatusJob job;
    int value;
    TestCard card;
    int die;
    int steps;
  } cases[] = {
      {StatusJob::ReverseDice, 0, kReverse, 5, 5},
      {StatusJob::HalfDice, 50, kReverse, 5, -2},
      {StatusJob::HalfDice, 50, kDie4, 1, 1},
      {StatusJob::SubtractDice, 3, kDie4, 2, 0},
      {StatusJob::SubtractDice, 3, kDoubleReverse, 4, -5},
      {StatusJob::BlockEvenDice, 0, kDie4, 2, 0},
      {StatusJob::BlockEvenDice, 0, kDouble, 3, 6},
      {StatusJob::BlockOddDice, 0, kDie4, -3, 0},
      {StatusJob::BlockHighDice, 0, kDie4, -4, 0},
      {StatusJob::BlockHighDice, 0, kTriple, 3, 9},
      {StatusJob::BlockLowDice, 0, kTriple, 3, 0},
      {StatusJob::ExtremeTerror, 0, kReverse, 6, 3},
  };
  for (const auto& [job, value, card, die, steps] : cases) {
    Cleanse();
    match.Afflict(p1, job, value, 2);
    EXPECT_EQ(Roll(card, die)->totalMoveCount, steps) << EnumName(job) << " on a " << die;
  }
}

// The stack of 3 pays for steps one by one. A die of 1 uses one and moves 0, a die of 5 uses the
// other two and moves 3, and the empty effect is removed.
TEST_F(Dice, AStackOfLostStepsIsUsedUp) {
  match.Afflict(p1, StatusJob::SubtractDiceWithStack, 0, 3);
  EXPECT_EQ(Roll(kDie4, 1)->totalMoveCount, 0);
  EXPECT_EQ(Roll(kDie4, 5)->totalMoveCount, 3);
  EXPECT_TRUE(p1.playerStatusEffectController.statusEffectsList().empty());
}

// The die is turned once, since two turns would bring it back to 4. The second effect must not
// draw again either.
TEST_F(Dice, TwoConfusionsCostOneDraw) {
  match.Afflict(p1, StatusJob::ConfusionDirection, 100, 2);
  match.Afflict(p1, StatusJob::ConfusionAnarchy, 100, 2);
  EXPECT_EQ(Roll(kDie4, 4)->totalMoveCount, -4);
  EXPECT_EQ(match.TakeDraws(), 1u);
}

// Reversing 4 and doubling gives -8. Three times 6 doubled would be 36, which is cut to the 24
// blocks of the board.
TEST_F(Dice, WindShoesDoubleTheStepsUpToOneLap) {
  match.Give(p1, kWindShoes);
  EXPECT_EQ(Roll(kReverse, 4)->totalMoveCount, -8);
  EXPECT_EQ(Roll(kTriple, 6)->totalMoveCount, 24);
}

// Moves player 1 and returns the answers in walking order, with at least one entry. Each further
// leg is built from the answer before it, so a refused leg cannot be followed up.
std::vector<std::shared_ptr<MoveResponseEvent>> WalkFrom(TestMatch& match, uint32_t start, int steps) {
  match.p1().BlockNumber = start;
  BeforeMoveRequestEvent request;
  request.totalMoveCount = steps;
  std::vector legs{match.Ask(FirstLegOf(*match.Ask(request)))};
  while (HasAnotherLeg(*legs.back())) legs.push_back(match.Ask(LegAfter(*legs.back())));
  return legs;
}

// From 23 the four steps are 24, 1, 2 and 3. The walk is cut at the fort on block 1, where the
// reward is due, and the second leg passes the enemy on block 2.
TEST_F(Walking, ForwardsStopsAtTheOwnFortOnTheWay) {
  p2.BlockNumber = 2;
  const auto legs = WalkFrom(match, 23, 4);
  ASSERT_EQ(legs.size(), 2u);
  EXPECT_EQ(legs[0]->moveElement->destBlockNumber, 1u);
  EXPECT_TRUE(legs[0]->isProcessBaseRewardAndSkill);
  EXPECT_FALSE(legs[0]->didMovePassEnemy);
  EXPECT_FALSE(legs[1]->isProcessBaseRewardAndSkill);
  EXPECT_TRUE(legs[1]->didMovePassEnemy);
  // The last leg lists the whole walk with its starting block, not just the blocks after the fort.
  EXPECT_THAT(legs[1]->passedBlockNumbers, ElementsAre(23, 24, 1, 2, 3));
  EXPECT_EQ(p1.BlockNumber, 3u);
}

TEST_F(Walking, BackwardsOrPastABlockadedFortEarnsNothing) {
  const auto back = WalkFrom(match, 3, -4);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0]->baseCampPassType, BaseCampPassType::NotPass);
  EXPECT_EQ(p1.BlockNumber, 23u);

  // The first walk ended on 23, and the same four steps as in the test above now cross a closed
  // fort.
  p1.EnableBlockBase(2);
  EXPECT_FALSE(WalkFrom(match, 23, 4)[0]->isProcessBaseRewardAndSkill);
}

// Starting on the fort does not split the walk: 24 steps end where they began, in a single leg.
// The homecoming belongs to the arrival that follows.
TEST_F(Walking, AWholeLapFromTheFortComesHome) {
  const auto legs = WalkFrom(match, 1, 24);
  ASSERT_EQ(legs.size(), 1u);
  EXPECT_EQ(legs[0]->moveElement->moveCount, 24);
  EXPECT_TRUE(IsRewardedHomecoming(*Arrive(p1, 1)));
}

TEST_F(Walking, AForcedArrivalFlattensAMagicCircleAndGetsNoBattleCard) {
  match.SetBlock(3, tables::BlockType::MagicCircle, 2);
  EXPECT_TRUE(Arrive(p2, 3, ForceMoveType::ForceMoveByCard)->isForceChangeBaseBlock);
  EXPECT_TRUE(match.board().FindBlock(3)->Is(tables::BlockType::Basic));
  // Flattening changes the type of the block and keeps its level.
  EXPECT_EQ(match.board().FindBlock(3)->blockProp->level, 2u);

  match.SetBlock(4, tables::BlockType::MonsterNest);
  EXPECT_FALSE(Arrive(p2, 4, ForceMoveType::ForceMoveByCard)->canUseCardInMonsterAttack);
  EXPECT_EQ(p2.cardHand.totalOwnCardCount(), 0);
}

}  // namespace
}  // namespace orvane::rules
