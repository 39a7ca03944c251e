/*
 * Feeds skill properties, written as strings of columns, into a SkillMatch, drives the two players
 * through attacks, moves and turn ends, and checks what each job did to hit points, resources,
 * cards, moves and board objects. Where a test has a table of cases, every row builds its own
 * match, so nothing carries over from one row to the next. A property acts only when a behaviour
 * reaches the timing it names, so the order of the behaviour calls is part of each scenario.
 * TakeDraws hands over the number of random draws since it was last asked, which shows whether a
 * job left anything to chance.
 */
#include <gtest/gtest.h>

#include "rules/events/skill_args.h"
#include "rules/support/skill_match.h"
#include "rules/support/test_cards.h"

namespace orvane::rules {
namespace {

using test::SkillMatch;
using test::cards::kDie;
using test::cards::kSpell;

// The property strings below spell these numbers out again as blockStuffInstallID and jobAssist.
// Both places must agree, because the installed groups are counted by these constants.
constexpr uint32_t kBombObject = 30500001;
constexpr uint32_t kKegObject = 30500002;
// The trailing space is needed, since further columns are appended directly behind it.
const std::string kOnMe = "applyPlayersType=Me applyProcess=Apply ";

// Each side attacks once for 10. Both start with 50 HP, 10 AP and 20 coins, and hold a die and two spells.
TEST(SkillJobsTest, ChangeAnExchangeOfBlows) {
  // The defaults describe an exchange in which no skill changes anything: 50 - 10 = 40 HP on both
  // sides and the rest as at the start. A case therefore names only the fields that its job
  // alters.
  struct Outcome {
    int myHP = 40, enemyHP = 40, myAP = 10, myMP = 5, myCoins = 20, myCards = 3, enemyCards = 3, draws = 0;
    // Comparing every field means that a job with an unexpected side effect fails too, not only
    // one with a wrong main effect.
    bool operator==(const Outcome&) const = default;
  };
  const std::string plus = "applyTimingType=OnBasicAttackPlus ";
  const std::string after = "applyTimingType=OnBasicAttackSuccess ";
  const std::string hurt = "applyTimingType=OnDamage ";
  // Some rows sit on a boundary. AbsorbHP takes 45 percent of 10, and 4.5 becomes 5, so 40 rises
  // to 45. PrimaryAddMP adds 9 to 5 MP but stops at 10. DecreaseAttackOrBlock lowers the hit from
  // 10 to 7: with a second value of 6 the 7 still lands and leaves 43, with 7 it is blocked
  // altogether and leaves 50. The pill row finds two cards of group 900, which gives 2 * 3 = 6
  // extra damage and takes both cards from the enemy.
  const std::pair<std::string, Outcome> kCases[] = {
      {plus + "job=AddDamageByHunt refSkillValue=3", {.enemyHP = 34}},
      {plus + "job=AddDamageByOneRightCard refSkillValue=4", {.enemyHP = 36, .myCards = 2}},
      {plus +
           "job=AddDamageByPillCard entity=TargetGroupCardNumber entityAssists=900 calcUnit=Multiply refSkillValue=3",
       {.enemyHP = 34, .enemyCards = 1}},
      {after + kOnMe + "job=AbsorbHP entity=PreAttackDamage calcUnit=Percent refSkillValue=45", {.myHP = 45}},
      {after + "job=StealCoin refSkillValue=13", {.myCoins = 23}},
      {after + kOnMe + "job=AddAPEx refSkillValue=2", {.myAP = 12}},
      {after + kOnMe + "job=AddMP refSkillValue=2", {.myMP = 7}},
      {after + kOnMe + "job=PrimaryFastCharge refSkillValue=1 refSkillValue2=6 refJobValue=49", {.myMP = 6}},
      {after + kOnMe + "job=PrimaryFastCharge refSkillValue=1 refSkillValue2=6 refJobValue=50",
       {.myAP = 17, .myMP = 10}},
      {after + kOnMe + "job=PrimaryAddMP refSkillValue=9", {.myMP = 10}},
      {after + "job=BlockBase refSkillValue=2 refSkillValue2=3", {.myAP = 13}},
      {after + "job=GiveCardOne refSkillValue=3", {.enemyCards = 4}},
      {after + "job=GiveCardOneID refSkillValue=2 jobAssist=3", {}},
      {after + "job=GiveCardGroup refSkillValue=2 refSkillValue2=900", {.enemyCards = 5, .draws = 2}},
      {after + "job=CopyEnemyRandomCards refSkillValue=2", {.myCards = 5, .draws = 2}},
      {after + "job=CheckTarget refSkillValue=2 refSkillValue2=7", {.myCoins = 27}},
      {after + "job=CombineOtherSkill refSkillValue=5", {}},
      {hurt + kOnMe + "job=AvoidAttack", {.myHP = 50}},
      {hurt + kOnMe + "job=DecreaseAttack refSkillValue=-3", {.myHP = 43}},
      {hurt + kOnMe + "job=DecreaseAttackOrBlock refSkillValue=-3 refSkillValue2=6", {.myHP = 43}},
      {hurt + kOnMe + "job=DecreaseAttackOrBlock refSkillValue=-3 refSkillValue2=7", {.myHP = 50}},
      {hurt + "job=ReturnDamage applyProcess=CounterAttack entity=PreHitDamage calcUnit=Percent refSkillValue=50",
       {.enemyHP = 35}},
  };
  for (const auto& [prop, expected] : kCases) {
    SkillMatch s({{prop}});
    // Both hands are alike, so a changed card count can be put down to the job.
    s.me.AddPlayerCards({kDie, kSpell, kSpell});
    s.enemy.AddPlayerCards({kDie, kSpell, kSpell});
    s.Attack();
    s.BeAttacked();
    // The values are matched to Outcome by position, so this list must follow the order in which
    // its members are declared. The cast is there because braces refuse a narrowing conversion to
    // int.
    const Outcome outcome{s.me.HP.Value(),
                          s.enemy.HP.Value(),
                          s.me.AP.Value(),
                          s.me.MP.Value(),
                          s.me.Coin,
                          s.me.cardHand.totalOwnCardCount(),
                          s.enemy.cardHand.totalOwnCardCount(),
                          static_cast<int>(s.match.TakeDraws())};
    EXPECT_EQ(outcome, expected) << prop;
  }
}

// The attack reports a wanted move as data in its skill result, and the test reads only that: who
// is to move and to which block. The first two rows differ only in distance: 3 leads to block 2,
// while 9 goes no further than block 1.
TEST(SkillJobsTest, AskForMoves) {
  const struct {
    const char* job;
    uint32_t mover, dest;
  } kCases[] = {
      {"job=MoveBlockToAttackerBasecamp refSkillValue=3", 2, 2},
      {"job=MoveBlockToAttackerBasecamp refSkillValue=9", 2, 1},
      {"job=MoveBlockToAttackerBackward", 2, 2},
      {"job=CombineBaseAttackWithMoveFront", 1, 6},
      {"job=CheckTarget refSkillValue2=21", 2, 1},
  };
  for (const auto& c : kCases) {
    SkillMatch s({{std::string("applyTimingType=OnBasicAttackSuccess ") + c.job}});
    const SkillMoveDataList moves = s.Attack()->skillResult->skillMoveDataList;
    // This has to be an assertion that ends the test, because the next lines index the first move.
    ASSERT_EQ(moves.size(), 1u) << c.job;
    EXPECT_EQ(moves[0]->targetPlayerNumber(), c.mover) << c.job;
    EXPECT_EQ(moves[0]->destBlockNumber(), c.dest) << c.job;
  }
}

// One move to block 24 triggers each job in turn. With 3, 24 and -3 as the details of the move,
// InstallBSAtMoving covers blocks 2 and 1 but not 24 itself, while the job that lays at the caster
// uses block 3.
TEST(SkillJobsTest, LayObjectsEvenWithoutAPreset) {
  const std::pair<const char*, BlockNumbers> kCases[] = {
      {"InstallBSToTargetFrontRange", {5, 6}}, {"InstallBSToTargetAroundRange", {3, 4, 5, 6, 7}},
      {"InstallBSToTargetAroundStep", {5, 6}}, {"InstallBSToTargetNumberLimit", {5}},
      {"InstallBSToCasterNumberLimit", {3}},   {"InstallBSAtMoving", {2, 1}},
  };
  for (const auto& [job, blocks] : kCases) {
    SkillMatch s({{std::string("applyTimingType=OnMoveTo applyProcess=InstallBlockStuff blockStuffInstallID=30500004 "
                               "refJobValue=2 job=") +
                   job}});
    s.me.BehaviourMoveTo(24, SkillConditionSrcList::Of<SkillSpecialCondSrcElem_MoveWithDice>(3, 24, -3));
    EXPECT_EQ(BlockInfo::GetIDsFromBlockInfos(s.match.board().FindBlocksContainBlockStuffsAll(s.me)), blocks) << job;
  }
}

// Both jobs have a limit of 2 and meet the same five blocks. Counted over the whole board, two
// objects remain; counted for each side separately, the blocks on another side make room for a
// third.
TEST(SkillJobsTest, NumberLimitsCountTheBoardOrOneSide) {
  const std::pair<const char*, int> kCases[] = {{"InstallBSToCasterNumberLimit", 2},
                                                {"InstallBSToCasterNumberLimitInLine", 3}};
  for (const auto& [job, laid] : kCases) {
    SkillMatch s({{kOnMe + "applyTimingType=OnMoveBegin blockStuffInstallID=30500001 refJobValue=2 job=" + job}});
    for (const uint32_t block : {2u, 3u, 4u, 7u, 8u}) {
      // The position is set directly, so that OnMoveBegin is the only moment of a move that is
      // played out.
      s.me.BlockNumber = block;
      s.me.BehaviourBeforeMove();
    }
    EXPECT_EQ(s.me.playerBlockStuffController.GetNumInstalledBlockStuffGroups(kBombObject), laid) << job;
  }
}

// The lead over the enemy's 20 coins, divided by refJobValue2=10, gives the balls beyond the
// first, and each of those costs 2. From 45 coins the lead is 25, so three balls cost 4; then it
// is 21, again three balls for 4; then 17, two balls for 2. AddCannon supplies the two salvos
// after the first.
TEST(SkillJobsTest, TheCannonBuysBallsWithItsLeadInCoins) {
  SkillMatch s({{"applyTimingType=OnTurnEnd job=CannonAttack applyProcess=BasicAttack refSkillValue=6 refSkillValue2=2 "
                 "refJobValue=5 refJobValue2=10"},
                {"applyTimingType=OnTurnEnd_AdditionalAttack job=AddCannon refSkillValue=2", "", 2}});
  s.me.Coin = 45;
  s.me.BehaviourTurnEnd();
  EXPECT_EQ(s.me.Coin, 45 - 4 - 4 - 2) << "three, three and then two balls";
  // One draw for each ball: 3 + 3 + 2.
  EXPECT_EQ(s.match.TakeDraws(), 8u);
  EXPECT_EQ(s.enemy.HP.Value(), 50);

  // A lead of 180 would buy far more balls than refJobValue=5 admits, so the salvo stops at five.
  // The enemy's 12 HP equal two hits of 6, which leaves nobody for a third salvo.
  s.me.Coin = 200;
  s.enemy.BlockNumber = 15;
  s.enemy.HP.SetBase(12);
  EXPECT_EQ(s.me.BehaviourTurnEnd()->skillResult->GetAppliedSkillCount(), 2) << "no salvo at the fallen";
  EXPECT_EQ(s.match.TakeDraws(), 0u) << "five balls cover the side";
  EXPECT_FALSE(s.enemy.IsAlive());
}

// 250 percent of a trap's 4 damage would take off 10, but the reduction ends at the 4 that were
// dealt, so the hero is not healed by it. Magic damage does not reach OnBlockDamage and costs the
// full 4. At the end of the turn the enemy loses 9, the hero's MP are used up and a spell comes to
// his hand.
TEST(SkillJobsTest, TheBreezeSoaksUpAtMostTheWholeTrapAndGivesItBack) {
  SkillMatch s(
      {{kOnMe +
        "applyTimingType=OnBlockDamage job=BreezeTrapCounter entity=Damage calcUnit=Percent refSkillValue=-250"},
       {kOnMe + "applyTimingType=OnTurnEnd job=BreezeTrapCounter refJobValue=2"}});
  s.me.BehaviourTakeBlockDamage(4);
  EXPECT_EQ(s.me.HP.Value(), 50);
  s.me.BehaviourTakeMagicDamage(4);
  EXPECT_EQ(s.me.HP.Value(), 46);
  s.me.BehaviourTurnEnd();
  EXPECT_EQ(s.enemy.HP.Value(), 41);
  EXPECT_EQ(s.me.MP.Value(), 0);
  EXPECT_TRUE(s.me.cardHand.HasPlayerCardWithID(kSpell));
}

// Two turn ends leave a single card in the hand. Once the hand is full, the job turns to the enemy
// instead and costs him 4 HP.
TEST(SkillJobsTest, ACardWithoutRoomIsThrown) {
  SkillMatch s(
      {{kOnMe + "applyTimingType=OnTurnEnd job=AddPlayerCard jobAssist=900 refSkillValue=2 refSkillValue2=35"}});
  s.me.BehaviourTurnEnd();
  s.me.BehaviourTurnEnd();
  EXPECT_EQ(s.me.cardHand.RemovePlayerCardsAll().size(), 1u);
  // The loop relies on AddPlayerCard reporting failure when the hand is full; that is what ends
  // it.
  while (s.me.AddPlayerCard(kDie)) {
  }
  s.me.BehaviourTurnEnd();
  EXPECT_EQ(s.enemy.HP.Value(), 46);
}

// Two debuffs are lifted by a job worth 2 AP. The payment comes once, 10 + 2 = 12, however many
// are lifted. Choosing one of the two takes a draw, while lifting both takes none.
TEST(SkillJobsTest, CleansesPayOnlyForWhatTheyLift) {
  const struct {
    const char* job;
    size_t debuffsLeft;
    int ap;
    uint32_t draws;
  } kCases[] = {{"RemoveOneDebuffAndAddAP", 1, 12, 1},
                {"RemoveAllDebuff", 0, 10, 0},
                {"RemoveAllDebuffAndAddAP", 0, 12, 0},
                {"PrisonerFreedomWill", 2, 10, 0}};
  for (const auto& c : kCases) {
    SkillMatch s({{kOnMe + "applyTimingType=OnRollDice refSkillValue=2 job=" + c.job}});
    // This first roll finds nothing to lift. A job that paid regardless would end at 14 AP instead
    // of 12.
    s.me.BehaviourRollDice();
    s.match.Afflict(s.me, StatusJob::Damage, 1, 2);
    s.match.Afflict(s.me, StatusJob::HalfDice, 50, 2);
    s.me.BehaviourRollDice();
    EXPECT_EQ(s.me.playerStatusEffectController.statusEffectsList().size(), c.debuffsLeft) << c.job;
    EXPECT_EQ(s.me.AP.Value(), c.ap) << c.job;
    EXPECT_EQ(s.match.TakeDraws(), c.draws) << c.job;
  }
}

// The steps build on each other: the nest must exist before it can grow, the enemy's finished move
// then gives him effect 30100017, and the arrow rain looks for that same effect through jobAssist.
// The attack gains 1 + 2 and uses the effect up, so the enemy carries none afterwards.
TEST(SkillJobsTest, TheRangerGrowsNestsAndChainsWithTheStrongest) {
  SkillMatch s(
      {{kOnMe + "applyTimingType=OnActionDone job=RangerGrownMonster refSkillValue=1"},
       {"applyTimingType=OnEnemyMoveDone job=RangerAroundMonster applyProcess=CastDebuf statusEffectID=30100017"},
       {"applyTimingType=OnBasicAttackPlus job=RangerArrowRain jobAssist=30100017 refSkillValue=1"}});
  s.match.SetBlock(6, BlockType::MonsterNest);
  s.me.BehaviourActionDone();
  s.me.BehaviourActionDone();
  s.me.BehaviourEnemyMoveDone();
  EXPECT_EQ(s.Attack()->attackData->attackPoint, 10 + 1 + 2);
  EXPECT_TRUE(s.enemy.playerStatusEffectController.statusEffectsList().empty());
}

TEST(SkillJobsTest, ACancelledCardCostsTheHerosLastCard) {
  SkillMatch s({{kOnMe + "applyTimingType=OnEnemyUseSpecialCard job=StopUseMagicCard"}});
  s.me.AddPlayerCards({kSpell, kDie});
  // Give puts the spell into the enemy's hand first, and its table row is then used to play it, so
  // he really holds the card that is cancelled.
  const CardUseDataPtr use =
      s.enemy.cardHand.UsePlayerCard(*s.match.Give(s.enemy, kSpell)->tableData, CardUsingTiming::TurnNormal);
  EXPECT_EQ(use->cardUseStatus, CardUseStatus::InterfereWithSkill);
  EXPECT_FALSE(s.me.cardHand.HasPlayerCardWithID(kSpell));
}

// The first heal is 5 + 2 = 7. In edit mode OnHeal brings no bonus, so the second adds exactly 5
// to 57.
TEST(SkillJobsTest, AHealBonusJoinsTheHealButNotAnEditedOne) {
  SkillMatch s({{kOnMe + "applyTimingType=OnHeal job=CombineHeal refSkillValue=2"}});
  EXPECT_EQ(s.me.BehaviourHeal(5)->skillResult->GetAppliedSkillCount(), 1);
  EXPECT_EQ(s.me.HP.Value(), 57);
  s.me.BehaviourHeal(5, /*checkRevival=*/true, /*isEditMode=*/true);
  EXPECT_EQ(s.me.HP.Value(), 62);
}

// The hero gains the property's 3 plus the monster's level of 2. The failed hunt for 7 damage
// costs him nothing, while the enemy, who has no such skill, pays in full.
TEST(SkillJobsTest, AHunterWinsWithoutARollHealsByLevelAndFlees) {
  SkillMatch s({{kOnMe + "applyTimingType=OnMonsterBlock job=SuccessHunt"},
                {kOnMe + "applyTimingType=OnSuccessMonsterHunt job=AddHP refSkillValue=3"},
                {kOnMe + "applyTimingType=OnBeforeDamageByMonster job=RangerFleeMonster"}});
  tables::CharacterInfo monster;
  monster.level = 2;
  AttackDiceNumberInfo dice;
  // The dice information is passed in to be altered: the skill marks the fight as won before any
  // roll.
  s.me.BehaviourBeforeAttackToMonster(dice);
  EXPECT_EQ(dice.monsterBattleStatus, MonsterBattleStatus::AlwaysWinWithSkill);
  s.me.BehaviourSuccessedAttackToMonster(monster);
  s.me.BehaviourFailedAttackToMonster(monster, 7);
  s.enemy.BehaviourFailedAttackToMonster(monster, 7);
  EXPECT_EQ(s.me.HP.Value(), 50 + 3 + 2);
  EXPECT_EQ(s.enemy.HP.Value(), 50 - 7);
}

// No move is made here, so the objects appear only because the attack skill sets off the laying
// skill, although that one waits for OnMoveBegin. Its limit is 1, yet the gunner ends with two
// objects and the owl with at most one. Each attack deals 10 + 1, whether or not something is
// laid.
TEST(SkillJobsTest, TheGunnerIgnoresTheBombLimitThatTheOwlKeeps) {
  const struct {
    const char* layJob;
    const char* attackJob;
    int laid;
  } kCases[] = {{"InstallBSToCasterNumberLimit", "GunnerDoubleShot jobAssist=1", 2},
                {"InstallBSToTargetNumberLimit", "AddDamageByOwl refJobValue=2", 1},
                {"InstallBSToTargetNumberLimit", "AddDamageByOwl refJobValue=3", 0}};
  for (const auto& c : kCases) {
    SkillMatch s({{kOnMe + "applyTimingType=OnMoveBegin blockStuffInstallID=30500001 refJobValue=1 job=" + c.layJob},
                  {std::string("applyTimingType=OnAdditionalAttack refSkillValue=1 job=") + c.attackJob, "", 2}});
    s.match.Give(s.enemy, kSpell);
    s.Attack();
    s.enemy.BlockNumber = 6;
    s.Attack();
    EXPECT_EQ(s.me.playerBlockStuffController.GetNumInstalledBlockStuffGroups(kBombObject), c.laid) << c.attackJob;
    EXPECT_EQ(s.enemy.HP.Value(), 50 - 2 * 11) << c.attackJob;
  }
}

TEST(SkillJobsTest, OnlyAnOwnBombUnderfootBecomesAKeg) {
  SkillMatch s({{kOnMe + "applyTimingType=OnMoveBegin job=InstallBSToCaster blockStuffInstallID=30500001"},
                {kOnMe + "applyTimingType=OnMoveDone job=InstallBSToTargetReplace blockStuffInstallID=30500002 "
                         "jobAssist=30500001"}});
  // With no bomb underfoot there is nothing to replace, and the behaviour returns no result at
  // all.
  EXPECT_EQ(s.me.BehaviourMoveDone(), nullptr);
  s.me.BehaviourBeforeMove();
  s.me.BehaviourMoveDone();
  EXPECT_EQ(s.me.playerBlockStuffController.GetNumInstalledBlockStuffGroups(kBombObject), 0);
  EXPECT_EQ(s.me.playerBlockStuffController.GetNumInstalledBlockStuffGroups(kKegObject), 1);
}

// Two skulls give 2 * 3 extra damage and a stack of 2. They are removed at the last of the
// attack's timings, after both jobs have counted them, so the second attack is back to 10 and
// leaves the stack as it was.
TEST(SkillJobsTest, SkullsAddDamageAndStacksAndAreSpent) {
  SkillMatch s({{kOnMe + "applyTimingType=OnMoveBegin job=InstallBSToCaster blockStuffInstallID=30500008"},
                {"applyTimingType=OnBasicAttackPlus job=CombineBaseAttackWithBlockStuff jobAssist=30500008 "
                 "entity=CasterBlockStuffNumber entityAssists=30500008 calcUnit=Multiply refSkillValue=3"},
                {"applyTimingType=OnBasicAttackDebuf job=AddStatusEffectWithBlockStuffStack applyProcess=CastDebuf "
                 "statusEffectID=30100017 jobAssist2=30500008"},
                {kOnMe + "applyTimingType=OnBasicAttackRemoveBS job=RemoveCasterBlockStuff jobAssist=30500008"}});
  for (const uint32_t block : {2u, 3u}) {
    s.me.BlockNumber = block;
    s.me.BehaviourBeforeMove();
  }
  EXPECT_EQ(s.Attack()->attackData->attackPoint, 10 + 2 * 3);
  EXPECT_EQ(s.Attack()->attackData->attackPoint, 10);
  EXPECT_EQ(s.enemy.playerStatusEffectController.statusEffectsList().at(0)->GetCurrentStackValue(), 2);
}

// The action's end removes effect 30100042, laid by the roll, and puts 30100043 in its place, so
// exactly one effect remains. The second value grows from 3 to 6, while 50 is carried over. The 20
// percent is kept as well: 10 + 2 = 12 attack points.
TEST(SkillJobsTest, OverheatingReplacesHeatAndLengthensOnlyItsTrail) {
  SkillMatch s({{kOnMe + "applyTimingType=OnRollDice job=FoxAddStatusEffectHeat statusEffectID=30100042 "
                         "refSkillValue=20 refSkillValue2=3 refJobValue=50 refStatusEffectStack=2"},
                {kOnMe + "applyTimingType=OnActionDone job=FoxAddStatusEffectOverHeat statusEffectID=30100043 "
                         "removeTargetStatusEffectID=30100042 refSkillValue=2 refStatusEffectStack=2"}});
  s.me.BehaviourRollDice();
  s.me.BehaviourActionDone();
  const auto& effects = s.me.playerStatusEffectController.statusEffectsList();
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0]->data->job, StatusJob::OverHeat);
  EXPECT_EQ(effects[0]->GetCurrentApplyValue2(), 6);
  EXPECT_EQ(effects[0]->variableData.applyValue3(), 50);
  EXPECT_EQ(s.Attack()->attackData->attackPoint, 12);
}

TEST(SkillJobsTest, TheSuitBlowsUpUnstableCardsAndSendsBothHome) {
  SkillMatch s({{"applyTimingType=OnBasicAttackSuccess job=EngineerSuitEnhanceAttack applyProcess=CastDebuf"}});
  s.enemy.AddPlayerCards({kDie, kSpell});
  EXPECT_EQ(s.Attack()->skillResult->GetAppliedSkillCount(), 1) << "no unstable card and no cube";
  // Either of the two cards may become unstable. The next attack destroys that one, so one card is
  // left whichever it was.
  s.enemy.cardHand.UnstableRandomCard();
  const SkillMoveDataList moves = s.Attack()->skillResult->skillMoveDataList;
  EXPECT_EQ(s.enemy.cardHand.totalOwnCardCount(), 1);
  // The order of the moves counts: the enemy goes to his basecamp first, then the attacker to his
  // own.
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0]->destBlockNumber(), s.enemy.BasecampBlockId);
  EXPECT_EQ(moves[1]->destBlockNumber(), s.me.BasecampBlockId);
}

// The value 901 is looked up by skill level and yields 1 at level 1. The only skill present is the
// one acting, so it raises itself by one level, to 2.
TEST(SkillJobsTest, ACapturedSoulMayRaiseTheSkillThatIsActing) {
  SkillMatch s({{"applyTimingType=OnMoveDone job=CaptureSoul applyProcess=CastDebuf refSkillValue=901"}});
  const auto arg = As<PlayerSkillJobArg_CaptureSoul>(
      s.me.BehaviourMoveDone()->skillResult->FindAppliedSkillInfo(SkillJob::CaptureSoul)->jobArgument);
  ASSERT_TRUE(arg);
  EXPECT_EQ(s.me.playerSkill.FindSkillBySlot(1)->currentLevel, 2u) << "by the value of the level that it acted at";
}

// Without a prisoner the behaviour still returns a result, but one with no applied skill. With
// one, the record carries jobAssist as the reward's number, and the hero's own level stays at 1.
TEST(SkillJobsTest, APromotionOnlyNamesItsPrizeAndNeedsAPrisoner) {
  SkillMatch s({{kOnMe + "applyTimingType=OnEnemyMoveToPrison job=LevelUpAndAddAP jobAssist=21"}});
  EXPECT_FALSE(s.me.BehaviourEnemyMoveToPrison()->HasAppliedSkills());
  s.enemy.SetToPrison(true);
  const AppliedSkillPtr record =
      s.me.BehaviourEnemyMoveToPrison()->skillResult->FindAppliedSkillInfo(SkillJob::LevelUpAndAddAP);
  ASSERT_TRUE(record);
  EXPECT_EQ(As<PlayerSkillJobArg_LevelUpAndAddAP>(record->jobArgument)->rewardID, 21u);
  EXPECT_EQ(s.me.Level, 1u);
}

}  // namespace
}  // namespace orvane::rules
