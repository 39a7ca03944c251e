/*
 * Covers cards that act while they are held and not when they are played. The fixture adds its own
 * card rows to the shared ones, and the tests then cause the event a card waits for: a hit, a
 * prize, a turn end, prison or a lost fight. Who holds the card and whose turn it is often decide
 * the outcome, and player 1 is the current player throughout. The last test checks instead when
 * cards may be played at all.
 */
#include <gtest/gtest.h>

#include "rules/events/behaviour_result.h"
#include "rules/events/move_results.h"
#include "rules/support/test_cards.h"

namespace orvane::rules {
namespace {

// The values count up from 101 and must stay in step with the id column of the rows below.
enum HeldCard : uint32_t { kGun = 101, kEnvy, kTraining, kRisk, kWrecker, kChainHunt };

// The first line names the columns and empty cells leave a field unset. Commas at the end of a row
// matter, because they keep the later columns in place. Only row 105 fills the last one and so
// works in prison.
const test::SheetEdit kHeldCardRows{
    "ActionCardData",
    R"(id,category,action,actionValues,referenceID,statusApplyValue,statusStackValue,probability,passiveProbability,canUseInPrison
101,Passive,DwarfGun,25,30100004,1,2,100,100,
102,Passive,Envy,2,,,,100,100,
103,Passive,PrisonTraining,21,,,3,100,100,
104,Passive,RiskNeck,,,,,100,100,
105,Passive,PrisonerDestroy,,,,2,100,100,true
106,Passive,HunterChainHunt,,,,,100,100,)"};

struct HeldCardsTest : testing::Test {
  test::TestMatch match{{.edits = {test::cards::kRows, kHeldCardRows}}};
  Player& me = match.p1();
  Player& enemy = match.p2();
};

// The shield stops the first hit completely, so the gun has nothing to follow. In the second, the
// hit takes 10, the kit gives 5 back and the gun takes 3. That 3 fits the card's 25 percent of the
// full 10, or 2.5 rounded up; taken from the 5 left by the kit it would be far less.
TEST_F(HeldCardsTest, TheGunFollowsOnlyAHitThatHurtAndSharesItsLossBeforeTheNurseKit) {
  match.Give(me, kGun);
  match.Give(enemy, test::cards::kShield);
  EXPECT_TRUE(me.BehaviourAttackToPlayer(enemy, nullptr, 1, 0)->myCardUseDatas.empty());

  match.Give(enemy, test::cards::kNurseKit);
  me.BehaviourAttackToPlayer(enemy, nullptr, 1, 0);
  EXPECT_EQ(enemy.HP.Value(), 50 - 10 + 5 - 3);
  EXPECT_TRUE(enemy.playerStatusEffectController.FindStatusEffectElemWithJob(StatusJob::Damage));
}

// Only the first prize goes to the other player, so Envy adds its 2 once, from 10 AP to 12. The
// holder's own prize adds nothing, and a prize without any reward still counts as one.
TEST_F(HeldCardsTest, EnvyAnswersEveryPrizeOfTheEnemyEvenOneWithoutALevel) {
  match.Give(enemy, kEnvy);
  me.PrizeRewardSet(0, 0, RewardSituation::MagicCard, nullptr);
  enemy.PrizeRewardSet(0, 0, RewardSituation::MagicCard, nullptr);
  EXPECT_EQ(enemy.AP.Value(), 12);
}

// Training needs prison and the end of the holder's own turn; with either missing the list is
// empty. With two cards held, a turn end and an escape by dice each report one use. The escape
// closes the enemy's fort for 3, the stack value of the card.
TEST_F(HeldCardsTest, OneTrainingCardActsAtATime) {
  me.AddPlayerCards({kTraining, kTraining});
  EXPECT_TRUE(me.cardHand.OnOwnEventApplyPostTurnEnd(me, false).empty());
  me.SetToPrison(true);
  EXPECT_TRUE(me.cardHand.OnOwnEventApplyPostTurnEnd(enemy, false).empty());
  EXPECT_EQ(me.cardHand.OnOwnEventApplyPostTurnEnd(me, false).size(), 1u);
  EXPECT_EQ(me.cardHand.OnOwnEventApplyEscapePrisonByDice(me).size(), 1u);
  EXPECT_EQ(enemy.BlockBaseStatus.Count, 3);
}

// The risk card is spent together with the spell it spoils, which leaves the hand empty.
TEST_F(HeldCardsTest, ARiskCardSpoilsItsHoldersOwnSpell) {
  match.Give(me, kRisk);
  const PlayerCardDataPtr spell = match.Give(me, test::cards::kSpell);
  EXPECT_EQ(me.cardHand.UsePlayerCard(*spell->tableData, CardUsingTiming::TurnNormal)->cardUseStatus,
            CardUseStatus::InterfereWithRiskCard);
  EXPECT_EQ(me.cardHand.totalOwnCardCount(), 0);
}

// The key was added first, yet it stays in the hand, so the order of arrival does not decide. The
// answer still names an escape by key; the blockade of 2 on the enemy shows that the wrecker did
// the work.
TEST_F(HeldCardsTest, TheWreckerIsSpentBeforeAKeyAndBlockadesTheJailer) {
  me.AddPlayerCards({test::cards::kKey, kWrecker});
  me.SetToPrison(true);
  EXPECT_EQ(me.ProcessEscapePrisonWithCard()->escapeType, EscapeType::EscapeByKey);
  EXPECT_FALSE(me.IsInPrison());
  EXPECT_TRUE(me.cardHand.HasPlayerCardWithID(test::cards::kKey));
  EXPECT_EQ(enemy.BlockBaseStatus.Count, 2);
}

// Both players hold the card and fail against the same monster for 7. Player 1, whose turn it is,
// stays at 50 and player 2 drops to 43.
TEST_F(HeldCardsTest, AChainHuntSparesItsHolderOnlyInTheirOwnTurn) {
  const tables::CharacterInfo monster;
  for (Player* player : {&me, &enemy}) {
    match.Give(*player, kChainHunt);
    player->BehaviourFailedAttackToMonster(monster, 7);
  }
  EXPECT_EQ(me.HP.Value(), 50);
  EXPECT_EQ(enemy.HP.Value(), 43);
}

TEST_F(HeldCardsTest, SomeCardsWaitForTheirSituation) {
  // Each row pairs a kind of card with the one change that makes it playable. The functions are
  // plain pointers, so they capture nothing and get both players as arguments.
  const std::pair<CardAction, void (*)(Player& user, Player& other)> kCases[] = {
      {CardAction::DamageTrap, [](Player&, Player& other) { other.BlockNumber = 14; }},
      {CardAction::Return, [](Player& user, Player&) { user.BlockNumber = 13; }},
      {CardAction::APChange, [](Player& user, Player&) { user.AddHp(-1); }},
      {CardAction::NinjaAssassin, [](Player& user, Player&) { user.BlockNumber = 10; }},
      {CardAction::CharityTrip, [](Player& user, Player&) { user.AddCoin(1); }},
      {CardAction::ChangeOneCardToSpecialCard,
       [](Player& user, Player&) { user.AddPlayerCards({test::cards::kDie, test::cards::kDie}); }},
  };
  for (const auto& [action, bringAbout] : kCases) {
    SCOPED_TRACE(EnumName(action));
    // Undoes what the earlier rows changed, except for the hand. The row that adds cards stands
    // last; one placed after it would start with two dice held.
    me.BlockNumber = 1;
    enemy.BlockNumber = 13;
    me.HP.SetBase(50);
    me.Coin = 0;
    tables::ActionCardData card;
    card.action = action;
    EXPECT_FALSE(me.cardHand.CheckOwnCardUsable(CardUsingTiming::TurnNormal, card));
    bringAbout(me, enemy);
    EXPECT_TRUE(me.cardHand.CheckOwnCardUsable(CardUsingTiming::TurnNormal, card));
  }
}

}  // namespace
}  // namespace orvane::rules
