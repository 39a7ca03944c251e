/*
 * Checks which blocks BlocksReachedWith marks for a card, given the player's curses and the
 * objects on the board. Each case sets up a fresh match, lays the curses, fills in a bare card and
 * compares the blocks in order.
 */
#include "match/view/card_reach.h"

#include <gtest/gtest.h>

#include "rules/support/board_fixture.h"
#include "rules/support/test_match.h"

namespace orvane::match {
namespace {

using tables::CardAction;
using tables::StatusJob;

// The expected blocks fit a ring of 24: from 3, RollDiceDnR goes back twice the pips, so 2 gives
// -1, which is 23, and 4 gives -5, which is 19. SubtractDice takes 2 off, which leaves only the 4
// with a move, two blocks back to 1.
TEST(CardReach, MarksWhereACardCanEnd) {
  struct Case {
    CardAction action;
    std::optional<StatusJob> curse;
    rules::BlockNumbers blocks;
  };
  // A card of 1, 2 or 4, from block 3; the enemy is on block 10.
  const Case cases[] = {
      {CardAction::RollDice, {}, {4, 5, 7}},
      {CardAction::RollDiceDnR, {}, {1, 23, 19}},
      {CardAction::RollDice, StatusJob::ConfusionDirection, {4, 2, 5, 1, 7, 23}},
      {CardAction::RollDice, StatusJob::BlockEvenDice, {4}},
      {CardAction::RollDiceDouble, StatusJob::BlockHighDice, {5, 7}},
      {CardAction::RollDiceReverse, StatusJob::SubtractDice, {1}},
      {CardAction::RollDice, StatusJob::ExtremeTerror, {6}},
      {CardAction::ShadowMove, {}, {9}},
      {CardAction::MovePortal, {}, {7}},
      {CardAction::AddHp, {}, {}},
  };
  for (const Case& each : cases) {
    test::TestMatch match;
    match.p1().BlockNumber = 3;
    match.p2().BlockNumber = 10;
    if (each.curse) match.Afflict(match.p1(), *each.curse, 2, 2);
    tables::ActionCardData card{};
    card.action = each.action;
    card.listActionIntValues = {1, 2, 4};
    EXPECT_EQ(BlocksReachedWith(card, match.p1(), 3), each.blocks) << "case " << &each - cases;
  }
}

// The curses are laid in the opposite order to the one in which they must act. Applied as laid,
// the first case would end on 6 and the second on 5, since (5 - 1) / 2 is 2.
TEST(CardReach, TerrorActsFirstAndTheStackedSubtractionLast) {
  struct Case {
    std::vector<std::pair<StatusJob, int>> curses;  // in the order they were laid
    std::vector<int> pips;
    rules::BlockNumbers blocks;
  };
  const Case cases[] = {
      // Three blocks, less two.
      {{{StatusJob::SubtractDice, 2}, {StatusJob::ExtremeTerror, 0}}, {1, 2, 4}, {4}},
      // Five halved is two, less the one stacked.
      {{{StatusJob::SubtractDiceWithStack, 1}, {StatusJob::HalfDice, 50}}, {5}, {4}},
  };
  for (const Case& each : cases) {
    test::TestMatch match;
    match.p1().BlockNumber = 3;
    for (const auto& [job, value] : each.curses) match.Afflict(match.p1(), job, value, 1);
    tables::ActionCardData card{};
    card.action = CardAction::RollDice;
    card.listActionIntValues = each.pips;
    EXPECT_EQ(BlocksReachedWith(card, match.p1(), 3), each.blocks) << "case " << &each - cases;
  }
}

class CardReachOnBoard : public test::BoardTest {};

TEST_F(CardReachOnBoard, TheEnemysObjectsCountWhereTheFigureStands) {
  me->BlockNumber = 3;
  Lay(*foe, tables::StuffAction::IceRoads, {6}, FromSkill({.skillValue2 = 3}));
  tables::ActionCardData card{};
  card.action = CardAction::RollDice;
  card.listActionIntValues = {1, 2, 4};
  // BlockNumber stays 3 in both calls; only the last argument puts the figure on the ice at 6.
  EXPECT_EQ(BlocksReachedWith(card, *me, 3), (rules::BlockNumbers{4, 5, 7}));
  EXPECT_EQ(BlocksReachedWith(card, *me, 6), (rules::BlockNumbers{4, 5})) << "still walking over the ice";
}

}  // namespace
}  // namespace orvane::match
