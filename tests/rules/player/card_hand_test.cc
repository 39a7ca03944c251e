/*
 * Follows cards from the deck into the hand and out again, mostly by calling the hand and the
 * player directly instead of sending requests. The fixture gives player 1 a card and plays it in
 * one step, while cards held by either side get in the way, copy or grow. Passive cards are
 * triggered by calling the turn end hook with the player whose turn is ending. Counting draws
 * matters as much as the outcome, since a rule that draws once more or less shifts all later
 * random results.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/support/test_cards.h"

namespace orvane::rules {
namespace {

using namespace test::cards;

struct CardHandTest : testing::Test {
  void Hold(Player& player, std::initializer_list<uint32_t> ids) {
    for (const uint32_t id : ids) match.Give(player, id);
  }

  // The card is added just before it is played. When the hand refuses it the result is null and
  // the card stays, which the tests on refusal count on.
  CardUseDataPtr Use(uint32_t id) {
    return hand.UsePlayerCard(*match.Give(me, id)->tableData, CardUsingTiming::TurnNormal);
  }

  test::TestMatch match{{.edits = {kRows}}};
  // These references are bound from match, so match has to be declared before them.
  Player& me = match.p1();
  Player& enemy = match.p2();
  PlayerActionCardHand& hand = me.cardHand;
};

TEST_F(CardHandTest, AShuffleGroupIsSpreadOverTheGaps) {
  // The order is random, so the spacing is tested over twenty shuffles.
  for (int cycle = 0; cycle < 20; ++cycle) {
    // The unknown 404 is dropped. Shuffling four dice takes 3 draws and three spells take 2. The
    // four dice leave five gaps, and shuffling those takes the other 4. At most one spell goes
    // into a gap, so two are never neighbours.
    me.cardDeck.Initialize({kSpell, kSpell, kSpell, kDie, kDie, kDie, kDie, 404});
    ASSERT_EQ(match.TakeDraws(), 3u + 2u + 4u) << "the base cards, the group and the gaps";
    const std::vector<uint32_t> dealt = me.cardDeck.DrawCards(7);
    EXPECT_EQ(std::ranges::count(dealt, kSpell), 3);
    EXPECT_TRUE(std::ranges::search_n(dealt, 2, kSpell).empty());
  }
}

// Both copies are in the hand, so a third draw finds nothing and returns null without using the
// random generator. Removing one copy makes it available again.
TEST_F(CardHandTest, CardsInTheHandAreNotDealtAgain) {
  me.cardDeck.Initialize({kSpell, kSpell});
  EXPECT_EQ(match.TakeDraws(), 1u) << "a group and its one gap, without base cards";
  EXPECT_EQ(me.DrawPlayerCards(2).size(), 2u);
  match.TakeDraws();
  EXPECT_EQ(me.DrawPlayerCard(), nullptr);
  EXPECT_EQ(match.TakeDraws(), 0u);
  hand.RemovePlayerCard(hand.FindOwnPlayerCardWithID(kSpell));
  EXPECT_NE(me.DrawPlayerCard(), nullptr);
}

// The deck held that single card, and 0 is the answer of a deck with nothing left to deal.
TEST_F(CardHandTest, AOneShotCardLeavesTheDeckWhenUsed) {
  me.cardDeck.Initialize({kOnce});
  hand.UsePlayerCard(*me.DrawPlayerCard()->tableData, CardUsingTiming::TurnNormal);
  EXPECT_EQ(me.cardDeck.DrawCard(), 0u);
}

TEST_F(CardHandTest, ListsDiceFirstThenByPriorityThenByAge) {
  Hold(me, {kShield, kDud, kDie, kSpell, kLucky});
  // Asking for as many cards as are held leaves nothing to choose, so the IDs come back in hand
  // order and without a draw.
  EXPECT_EQ(hand.PickRandomCardIDs(5), (std::vector{kDie, kDud, kSpell, kShield, kLucky}));
  EXPECT_EQ(hand.RemovePlayerCardLowestSortPriority()->id(), kLucky);
  EXPECT_EQ(match.TakeDraws(), 0u);
}

// A certain card skips the draw, but a hopeless one still makes it. Either way the card leaves the
// hand.
TEST_F(CardHandTest, AHopelessCardStillDrawsAndIsSpent) {
  EXPECT_TRUE(Use(kSpell)->isUseSuccess());
  EXPECT_EQ(match.TakeDraws(), 0u);
  EXPECT_EQ(Use(kDud)->cardUseStatus, CardUseStatus::FailWithCardProbability);
  EXPECT_EQ(match.TakeDraws(), 1u);
  EXPECT_EQ(hand.totalOwnCardCount(), 0);
}

// A refusal returns null, unlike a failed use, which returns a status and spends the card. The two
// spells refused for different reasons are both still there at the end, and the die is gone.
TEST_F(CardHandTest, ARefusedCardStaysInTheHand) {
  hand.SetCardHandStatus(CardHandStatus::BlockSpecialCard);
  EXPECT_EQ(Use(kSpell), nullptr);
  EXPECT_NE(Use(kDie), nullptr);
  hand.SetCardHandStatus(CardHandStatus::Normal);
  me.SetToPrison(true);
  EXPECT_EQ(Use(kSpell), nullptr);
  EXPECT_EQ(hand.totalOwnCardCount(), 2);
  EXPECT_FALSE(hand.CheckOwnCardsUsable(CardUsingTiming::TurnInPrison));
}

// The first spell uses up the illusion, so the second meets the trick. That one comes back to its
// user while the enemy gets a copy and, having room for it, keeps the trick.
TEST_F(CardHandTest, AnIllusionComesBeforeATrickAndNeitherStopsDice) {
  Hold(enemy, {kTrick, kIllusion});
  EXPECT_TRUE(Use(kDie)->isUseSuccess());
  EXPECT_EQ(Use(kSpell)->cardUseStatus, CardUseStatus::InterfereWithIllusionCard);
  EXPECT_EQ(Use(kSpell)->cardUseStatus, CardUseStatus::InterfereWithTrickCard);
  EXPECT_TRUE(hand.HasPlayerCardWithID(kSpell));
  EXPECT_TRUE(enemy.cardHand.HasPlayerCardWithID(kSpell));
  EXPECT_TRUE(enemy.cardHand.HasPlayerCardWithID(kTrick));
}

TEST_F(CardHandTest, ATricksterWithAFullHandSpendsTheTrickOnDamage) {
  Hold(enemy, {kTrick});
  // Fills the hand until a card is refused, so that no copy can be added.
  while (enemy.AddPlayerCard(kDie)) {
  }
  Hold(me, {kDie, kDie});
  Use(kSpell);
  // Two dice and the returned spell make three cards at 2 HP each.
  EXPECT_EQ(me.HP.Value(), 50 - 2 * 3) << "the returned copy counts";
  EXPECT_FALSE(enemy.cardHand.HasPlayerCardWithID(kTrick));
}

TEST_F(CardHandTest, SilenceWastesSpecialCardsOnly) {
  match.Afflict(me, StatusJob::BlockSpecialCard, 0, 2);
  EXPECT_FALSE(Use(kDie)->afterUseCardSuccessSEResult->HasAnyProcessStatusEffect());
  EXPECT_EQ(Use(kSpell)->cardUseStatus, CardUseStatus::FailWithStatusEffect);
}

// The first call makes 6 draws for a single frozen card, and the second makes 5 because that card
// is no longer a candidate. It asks for three and gets two. With three cards frozen this hand
// allows no more, and the third call ends before drawing.
TEST_F(CardHandTest, FreezingDrawsOnceForEveryCandidate) {
  Hold(me, {kDie, kDie, kDie, kSpell, kSpell, kSpell, kShield});
  EXPECT_EQ(hand.FreezeRandomCards(1).size(), 1u);
  EXPECT_EQ(match.TakeDraws(), 6u);
  EXPECT_EQ(hand.FreezeRandomCards(3).size(), 2u);
  EXPECT_EQ(match.TakeDraws(), 5u);
  EXPECT_TRUE(hand.FreezeRandomCards(3).empty());
  EXPECT_EQ(match.TakeDraws(), 0u);
}

// A die alone earns no bonus. In the second call the spell is the one card that can be copied, so
// nothing has to be drawn.
TEST_F(CardHandTest, ALuckyCardCopiesOnlySpecialCards) {
  Hold(me, {kLucky});
  EXPECT_EQ(me.CheckAndAddBonusCard({me.AddPlayerCard(kDie)}), nullptr);
  EXPECT_EQ(me.CheckAndAddBonusCard(me.AddPlayerCards({kDie, kSpell}))->addBonusCard->id(), kSpell);
  EXPECT_EQ(match.TakeDraws(), 0u);
}

// The first suit has a turn end to itself before the second arrives. Each of the three later ends
// then reports one card and not two.
TEST_F(CardHandTest, OnlyTheStrongestHeroSuitsGrow) {
  Hold(me, {kHeroSuit});
  me.BehaviourTakeBlockDamage(30);
  hand.OnOwnEventApplyPostTurnEnd(enemy, false);
  Hold(me, {kHeroSuit});
  for (int turn = 0; turn < 3; ++turn) EXPECT_EQ(hand.OnOwnEventApplyPostTurnEnd(enemy, false).size(), 1u);
  EXPECT_EQ(hand.GetMaxDamageHeroSuitCardValue(), 99);
}

// Nothing is taken at the end of the enemy's turn. The first own turn end moves 5 coins, from 9 to
// 4 and from 20 to 25. At the second the enemy has less than 5, so no part of it is taken.
TEST_F(CardHandTest, TheTollIsPaidInFullOrNotAtAll) {
  Hold(me, {kToll});
  enemy.Coin = 9;
  EXPECT_TRUE(hand.OnOwnEventApplyPostTurnEnd(enemy, false).empty());
  hand.OnOwnEventApplyPostTurnEnd(me, false);
  hand.OnOwnEventApplyPostTurnEnd(me, false);
  EXPECT_EQ(me.Coin, 25);
  EXPECT_EQ(enemy.Coin, 4);
}

}  // namespace
}  // namespace orvane::rules
