/*
 * Tests one player's numbers and the behaviours that change them: stats and rounding, creation
 * from account data, attacks and defence, prison, blockade and prizes. A behaviour changes the
 * player at once and returns a result saying what happened, so the tests compare both. The
 * fixture's players start with 50 HP, 10 AP and 20 coins, which most expected values build on.
 * Tests that need a fresh hand or jail for each case build their own match inside the loop.
 */
#include <gtest/gtest.h>

#include "rules/effects/forts/base_skill_element.h"
#include "rules/events/behaviour_result.h"
#include "rules/player/delta_stats.h"
#include "rules/support/test_cards.h"
#include "tables/events/wanted_event_table.h"

namespace orvane::rules {
namespace {

namespace cards = test::cards;
using test::TestMatch;

TEST(CharValueTest, RoundsAndClampsAsEveryClientMust) {
  CharValue hp(CharValueType::HP, 20, 100);
  hp.AddBase(10, 50);
  EXPECT_EQ(hp.Value(), 44) << "half of 30 is just under 15 in single precision";
  hp.SetBase(5);
  hp.StatusEffectAddValue = 0.5f;
  EXPECT_EQ(hp.Value(), 8);
  hp.SpecialStatus = CharValue::SpecialStatusType::FixOne;
  EXPECT_EQ(hp.Value(), 1);

  // AP never falls below 1 while HP may reach 0, and both stop at the given maximum.
  EXPECT_EQ(CharValue(CharValueType::AP, -3, 99).Value(), 1);
  EXPECT_EQ(CharValue(CharValueType::HP, -3, 99).Value(), 0);
  EXPECT_EQ(CharValue(CharValueType::HP, 120, 99).Value(), 99);
  EXPECT_EQ(CalcCharacterAPHP(10, 1, 25, 2), 16);
}

// The basic cards 8 and 3 are sorted, but the custom ones keep their slots, with the filler 9 in
// place of the empty one. An empty slot is left out when the filler is 0 too. Custom cards are
// also kept in a list of their own.
TEST(AccountOwnDataTest, SortsTheBasicDeckAndFillsEmptySlots) {
  AccountOwnData account;
  account.AppendDeckCardData(std::vector<uint32_t>{8, 3}, true, 0);
  account.AppendDeckCardData(std::vector<uint32_t>{5, 0, 7}, false, 9);
  account.AppendDeckCardData(std::vector<uint32_t>{0}, false, 0);
  EXPECT_EQ(account.deckCardData, (std::vector<uint32_t>{3, 8, 5, 9, 7}));
  EXPECT_EQ(account.deckCardDataCustom, (std::vector<uint32_t>{5, 9, 7}));
}

struct PlayerTest : testing::Test {
  // Builds a further player from the character and skin of player 1 and does not put it in
  // anybody's place. The result is null when a needed row is missing.
  std::unique_ptr<Player> Seat(const AccountOwnData& account, uint32_t fortSkill) {
    return Player::CreatePlayer(3, 3, fortSkill, account, *me.characterInfo, *me.skinData, nullptr, match.game());
  }

  // A plain hit without a card, worth the attacker's AP.
  BehaviourResultPtr Attack() { return me.BehaviourAttackToPlayer(enemy, nullptr, 1, 0); }

  // The match options keep the addresses of this row and of the event, so both are declared before
  // match.
  const tables::AIInfo opponent = [] {
    tables::AIInfo row;
    row.HeroHP = 70;
    row.HeroAP = 4;
    row.HeroaddCoin = 11;
    return row;
  }();
  const tables::EventInfo event;
  // Reward 90 has two coin rows of 3 and 4, 5 HP and two levels. The fort skill row with job None
  // exists only to be refused, and the equipment adds 25 percent and 2 to the attack.
  TestMatch match{{.edits = {cards::kRows,
                             {"RewardData",
                              "characterID,rewardID,reward,rewardValue\n19000001,90,AddCoin,3\n19000001,90,AddCoin,"
                              "4\n19000001,90,AddHp,5\n19000001,90,Levelup,2"},
                             {"EquipmentInfo", "id,equipId,slotNum\n19000009,19000001,1"},
                             {"BaseSkillData", "id,job\n19000005,None"},
                             {"EquipmentUpgrade", "id,grade,equipType1,typeValue1,baseStatusAdd\n19000009,1,ATK,25,2"}},
                   .options = {.wantedAIInfo = &opponent, .wantedEventInfo = &event}}};
  Player& me = match.p1();
  Player& enemy = match.p2();
  // A fort skill known to work, so that a refused seat can be put down to the one thing a test has
  // changed.
  const uint32_t fortSkill = me.playerBaseSkill.element().ID();
};

// Each attempt has one fault: no character upgrade, a boss without its data, an unknown fort
// skill, and a known one without a job. All of them must be found before anything random happens.
TEST_F(PlayerTest, ASeatWithAMissingRowIsRefusedWithoutADraw) {
  AccountOwnData ungraded = me.accountOwnData;
  ungraded.characterUpgrade = nullptr;
  AccountOwnData boss = me.accountOwnData;
  boss.IsTeamBattleBoss = true;
  EXPECT_FALSE(Seat(ungraded, fortSkill));
  EXPECT_FALSE(Seat(boss, fortSkill));
  EXPECT_FALSE(Seat(me.accountOwnData, 12345));
  EXPECT_FALSE(Seat(me.accountOwnData, 19000005)) << "a fort skill without a job";
  EXPECT_EQ(match.TakeDraws(), 0u);
}

TEST_F(PlayerTest, EquipmentRaisesTheStartingStats) {
  AccountOwnData account = me.accountOwnData;
  // The unknown equipment 404 is passed over. The other raises 10 to 12.5 and adds 2, and 14.5 is
  // rounded to 15.
  account.equipCollection = {{404, 1}, {19000009, 1}};
  EXPECT_EQ(Seat(account, fortSkill)->AP.Value(), 15);
}

// HP come from the opponent row and the deck is dealt in the order given, so no shuffle draws. The
// 22 coins fit two coin rows that each pay the row's 11 in place of their own 3 and 4.
TEST_F(PlayerTest, TheWantedOpponentPlaysByItsScript) {
  AccountOwnData account = me.accountOwnData;
  account.WantedModeLevel = 1;
  account.deckCardData = {cards::kSpell, cards::kDie, cards::kDud};
  const auto wanted = Seat(account, fortSkill);
  EXPECT_EQ(wanted->HP.Value(), 70);
  EXPECT_TRUE(wanted->HasTurnMagic());
  EXPECT_EQ(wanted->cardDeck.DrawCards(3), account.deckCardData);
  EXPECT_EQ(match.TakeDraws(), 0u);
  EXPECT_EQ(wanted->PrizeRewardSet(90, 0, RewardSituation::Skill, nullptr)->addCoinValue, 22);
}

// The results report what was really lost and not what was asked for: 10 AP can give up 9, then
// nothing, and 20 coins can give up 20.
TEST_F(PlayerTest, LossesStopAtOneAPAndNoCoins) {
  EXPECT_EQ(me.BehaviourChangeAP(-30)->addAP, -9);
  EXPECT_EQ(me.BehaviourChangeAP(-30)->addAP, 0);
  EXPECT_EQ(me.BehaviourLoseCoin(50)->addCoin, -20);
  EXPECT_EQ(me.Coin, 0);
}

// From 50 HP a heal of 80 reaches the maximum of 100, and 50 is what the statistics record.
TEST_F(PlayerTest, AHealCountsOnlyWhatFits) {
  me.BehaviourHeal(80);
  EXPECT_EQ(me.HP.Value(), 100);
  EXPECT_EQ(me.deltaStatThisSession.playerHealValue, 50);
  EXPECT_FALSE(me.isDamagedThisTurn());
}

// A result must stay as it was returned, however many behaviours follow. The later calls use other
// numbers, so a result object that was used again would show. The running damage of the turn does
// add up, 3 and eight times 1.
TEST_F(PlayerTest, AnEarlierResultOutlivesLaterBehaviours) {
  const BehaviourResultPtr first = me.BehaviourTakeBlockDamage(3);
  for (int i = 0; i < 8; ++i) me.BehaviourTakeBlockDamage(1);
  EXPECT_EQ(first->skillResult->totalCalcData.damage.trapDamage, 3);
  EXPECT_EQ(me.inBehaviourStatus.damageValue, 11);

  const BehaviourResultPtr firstAttack = Attack();
  // The AP of 2 to 5 all differ from the first 10, so an overwritten attack could not pass
  // unnoticed.
  for (int i = 0; i < 4; ++i) {
    me.AP.SetBase(2 + i);
    Attack();
  }
  EXPECT_EQ(firstAttack->attackData->attackPoint, 10);
  EXPECT_EQ(firstAttack->skillResult->totalCalcData.damage.totalDamage(), 10);
}

// The expectations before NextTurn matter: without them, counters that were never filled would
// pass too.
TEST_F(PlayerTest, TheStatsOfTheTurnStartAgainAtEveryTurn) {
  me.BehaviourHeal(5);
  Attack();
  EXPECT_EQ(me.deltaStatThisSession.playerHealValue, 5);
  EXPECT_EQ(enemy.deltaStatThisSession.totalDamage(), 10);
  match.NextTurn();
  EXPECT_EQ(me.deltaStatThisSession.playerHealValue, 0);
  EXPECT_EQ(enemy.deltaStatThisSession.totalDamage(), 0);
}

// Both hits of 60 would kill a player with 50 HP. Player 2 is entered first and falls, and player
// 1, left as the last one standing, is held at 1 HP.
TEST_F(PlayerTest, WhenAllFallTheLastOneSurvives) {
  BehaviourResult result;
  result.skillResult = SkillResult::Create(1, 0, 0, 0);
  for (const uint32_t victim : {2u, 1u}) {
    result.skillResult->AddAppliedSkillInfo(victim, 0, AppliedStateType::Attack, nullptr, {.returnDamage = 60}, nullptr,
                                            0);
  }
  CalculateEachPlayersDeltaStat(match.game(), result);
  EXPECT_EQ(me.HP.Value(), 1);
  EXPECT_FALSE(enemy.IsAlive());
}

// 7 times 1.5 is 10.5 and becomes 10. The half blow first turns 7 into 3 and then 4.5 into 4;
// cutting the fraction only at the end would give 5. Under both heats the 10 becomes 15 and then
// 22.5, which is rounded up to 23.
TEST_F(PlayerTest, AttackDamageTruncatesEachStepAndHeatRoundsHalfUp) {
  me.AP.SetBase(7);
  EXPECT_EQ(me.CalculateAttackDamage(nullptr, 1.5f), 10);
  EXPECT_EQ(me.CalculateAttackDamage(match.Give(me, cards::kHalfBlow)->tableData, 1.5f), 4);
  EXPECT_EQ(me.CalculateAttackDamage(match.Give(me, cards::kDagger)->tableData, 1.5f), 1);
  match.Afflict(me, StatusJob::Heat, 50, 2);
  match.Afflict(me, StatusJob::OverHeat, 50, 2);
  EXPECT_EQ(me.CalculateAttackDamage(nullptr, 1.5f), 23);
}

// Gold shields are paid in steps of 10 coins, and the rows fit 3 damage stopped per step: 20 coins
// stop 6 of 7, and 30 stop it all. With 9 coins nothing is stopped, yet the card is spent. The
// nurse kit gives back 4, half of 7 rounded up, and the reflection costs the attacker the same 4.
TEST(PlayerDefenceTest, HeldCardsAnswerAHitOfSeven) {
  const struct {
    uint32_t card;
    int coins, hp, coinsLeft, attackerHP;
  } kCases[] = {
      {cards::kShield, 20, 50, 20, 50},         {cards::kGoldShield, 25, 49, 5, 50},
      {cards::kGoldShield, 45, 50, 15, 50},     {cards::kGoldShield, 9, 43, 9, 50},
      {cards::kFreeGoldShield, 20, 43, 20, 50}, {cards::kNurseKit, 20, 47, 20, 50},
      {cards::kReflect, 20, 43, 20, 46},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "card " << c.card << ", coins " << c.coins);
    // A new match for each row keeps HP, coins and the hand from carrying over.
    TestMatch match({.edits = {cards::kRows}});
    match.p1().AP.SetBase(7);
    match.p2().Coin = c.coins;
    match.Give(match.p2(), c.card);
    match.p1().BehaviourAttackToPlayer(match.p2(), nullptr, 1, 0);
    EXPECT_EQ(match.p2().HP.Value(), c.hp);
    EXPECT_EQ(match.p2().Coin, c.coinsLeft);
    EXPECT_EQ(match.p1().HP.Value(), c.attackerHP);
    EXPECT_EQ(match.p2().cardHand.totalOwnCardCount(), 0);
    EXPECT_EQ(match.TakeDraws(), 0u);
  }
}

// The hit of 10 kills at 5 HP, so the revival leaves 1 HP and the attacker is not hurt by the
// reflection. The revival also clears the damage effect, which could otherwise kill the player
// again.
TEST_F(PlayerTest, ARevivalCardAnswersALethalHitButAReflectionDoesNot) {
  enemy.HP.SetBase(5);
  match.Give(enemy, cards::kReflect);
  match.Give(enemy, cards::kRevival);
  match.Afflict(enemy, StatusJob::Damage, 3, 3);
  const BehaviourResultPtr result = Attack();
  EXPECT_EQ(enemy.HP.Value(), 1);
  EXPECT_EQ(me.HP.Value(), 50);
  // Further damage belonging to the same result is held off once the revival is recorded in it.
  EXPECT_TRUE(enemy.IsDamageBlocked(5, result));
  EXPECT_TRUE(enemy.playerStatusEffectController.statusEffectsList().empty());
}

// The shield could have stopped the hit and the revival answered it, but both are still in the
// hand after the death.
TEST_F(PlayerTest, APrisonerUsesNoCardToStayAlive) {
  enemy.HP.SetBase(5);
  match.Give(enemy, cards::kShield);
  match.Give(enemy, cards::kRevival);
  enemy.SetToPrison(true);
  Attack();
  EXPECT_FALSE(enemy.IsAlive());
  EXPECT_EQ(enemy.cardHand.totalOwnCardCount(), 2);
}

// Only a jail in an enemy fort takes away a revival card that works in prison; a hero jailed by a skill may use it.
TEST_F(PlayerTest, ARevivalCardWorksInASkillsJailOnly) {
  for (const bool bySkill : {false, true}) {
    SCOPED_TRACE(bySkill ? "jailed by a skill" : "jailed in the enemy fort");
    TestMatch jail;
    Player& prisoner = jail.p2();
    prisoner.HP.SetBase(5);
    // Makes sure the card itself is allowed in prison, so that a missing revival can come only
    // from the kind of jail.
    ASSERT_TRUE(jail.Give(prisoner, tables::CardAction::Revival)->tableData->canUseInPrison);
    // This effect is the single difference between the two rounds, and it is in place before the
    // player is jailed.
    if (bySkill) jail.Afflict(prisoner, StatusJob::TurnStartInJail, 1, 1);
    prisoner.SetToPrison(true);
    const BehaviourResultPtr hit = jail.p1().BehaviourAttackToPlayer(prisoner, nullptr, 1, 0);
    EXPECT_EQ(prisoner.IsAlive(), bySkill);
    EXPECT_EQ(hit->revivalData && hit->revivalData->revivalType == RevivalData::RevivalType::Revivaled, bySkill);
    EXPECT_EQ(prisoner.cardHand.totalOwnCardCount(), bySkill ? 0 : 1);
  }
}

TEST_F(PlayerTest, APrisonerLeavesByAnExitNumberOrAKey) {
  me.SetToPrison(true);
  const int exit = me.GeneratePrisonExitNumbers(1).front();
  // The expression gives another number from 1 to 6 than exit: 3 gives 4, and 6 gives 1. A
  // reversed die with the right number opens the prison as well.
  EXPECT_FALSE(me.CheckPrisonInRollDice(exit % 6 + 1));
  EXPECT_TRUE(me.CheckPrisonInRollDice(-exit));

  match.Give(me, cards::kKey);
  EXPECT_FALSE(me.ProcessEscapePrisonWithCard()->isEscaped()) << "a free player keeps the key";
  me.SetToPrison(true);
  EXPECT_TRUE(me.ProcessEscapePrisonWithCard()->isEscaped());
  EXPECT_FALSE(me.IsInPrison());
}

// The shorter second blockade does not replace the 2. The count then goes to 1, to 0 with the end
// of the blockade, and after that there is nothing to lower. The confusion is gone as well once
// the blockade is over.
TEST_F(PlayerTest, ABlockadeKeepsTheLongerCountAndEndsTheRiotWithIt) {
  me.EnableBlockBase(2);
  me.EnableBlockBase(1);
  match.Afflict(me, StatusJob::ConfusionAnarchy, 50, 0);
  EXPECT_EQ(me.DecreaseCountBlockBase()->processType, BlockBaseProcessType::ModifyStack);
  EXPECT_EQ(me.DecreaseCountBlockBase()->processType, BlockBaseProcessType::Deactivate);
  EXPECT_EQ(me.DecreaseCountBlockBase()->processType, BlockBaseProcessType::NoActivated);
  EXPECT_TRUE(me.playerStatusEffectController.statusEffectsList().empty());
}

// Coins go from 20 by 3 and 4 to 27, and HP by the row's 5 and the fort's 2 to 57. The fort also
// adds 1 AP. The prize reports both levels, but the player rises by just one.
TEST_F(PlayerTest, APrizeAddsUpItsRowsAndTheFortButGivesOneLevel) {
  tables::BaseUpgrade fort;
  fort.addHp = 2;
  fort.addAp = 1;
  const PrizeRewardElementPtr prize = me.PrizeRewardSet(90, 0, RewardSituation::ArriveBasecamp, &fort);
  EXPECT_EQ(prize->currentCoinValue, 27);
  EXPECT_EQ(prize->addLevelValue, 2);
  EXPECT_EQ(me.Level, 2u);
  EXPECT_EQ(me.HP.Value(), 57);
  EXPECT_EQ(me.AP.Value(), 11);
}

}  // namespace
}  // namespace orvane::rules
