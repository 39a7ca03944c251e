/*
 * Tests the rules by which a skill is triggered, rather than single jobs: how its value is
 * computed, which conditions hold it back, when chance is drawn and costs are paid, how skills
 * chain, and what a level change does. Building a SkillMatch already plays the start of the first
 * turn, so properties with OnTurnStart have acted before a test's first statement. A skill entry
 * may carry a number after its property and condition, by which other skills and lookups refer to
 * it; entries without one belong to skill 1.
 */
#include <gtest/gtest.h>

#include "rules/skills/skill_info.h"
#include "rules/support/skill_match.h"
#include "rules/support/test_cards.h"

namespace orvane::rules {
namespace {

using test::SkillMatch;

// This job adds its value to the basic attack, so the computed value can be read straight from the
// attack points. The trailing space separates the columns appended to it.
const std::string kBonusHit = "applyTimingType=OnBasicAttackPlus job=CombineBaseAttack ";

TEST(SkillTest, ValuesFollowTheirEntityUnitAndBonus) {
  // With 10 AP, 5 MP and two dice in hand: 25 percent of 10 is 2.5, floored to 2; 25 percent of 10
  // * 5 is 12.5, rounded to 13; two cards times 4 make 8. The NoZero entity counts no magic card
  // and yields 1 instead of 0. Two dice raise 7 to 9, and half of 5 becomes 3. In the last row the
  // enemy has no status effect, so the bonus is not applied and 5 stays.
  const std::pair<const char*, int> kCases[] = {
      {"entity=AP calcUnit=Percent refSkillValue=25 decimalPointType=Floor", 2},
      {"entity=APMPMultiply calcUnit=Percent refSkillValue=25 decimalPointType=Round", 13},
      {"entity=CasterAllCardNumber calcUnit=Multiply refSkillValue=4", 8},
      {"entity=CasterMagicCardNumberNoZero calcUnit=EntityOnly", 1},
      {"refSkillValue=7 bonusSourceType=CasterDiceCardNumber bonusDestType=SkillValue1 bonusCalcOperatorType=Add", 9},
      {"refSkillValue=5 bonusSourceType=SkillProcessTiming bonusSourceValue=AttackPlayer bonusDestType=SkillValue1 "
       "bonusCalcOperatorType=Half",
       3},
      {"refSkillValue=5 bonusSourceType=EnemyAnyStatusEffectExist bonusDestType=SkillValue1 "
       "bonusCalcOperatorType=Double",
       5},
  };
  for (const auto& [columns, bonus] : kCases) {
    SkillMatch s({{kBonusHit + columns}});
    s.me.AddPlayerCards({test::cards::kDie, test::cards::kDie});
    EXPECT_EQ(s.Attack()->attackData->attackPoint, 10 + bonus) << columns;
    EXPECT_EQ(s.enemy.HP.Value(), 40 - bonus) << columns;
  }
}

// Each row attacks twice in one match, before and after the single change that meets its
// condition, so the difference between 10 and 11 can come from nothing else. For the MP row, 5 is
// not greater than the required 5, but 6 is.
TEST(SkillTest, AConditionHoldsBackTheSkillUntilItIsMet) {
  const std::pair<const char*, void (*)(SkillMatch&)> kCases[] = {
      {"applyRangeSource=TargetPlayer applyRangeType=AroundCasterRange",
       [](SkillMatch& s) { s.enemy.BlockNumber = 2; }},
      {"requiredResType=MP requiredResCompare=Greater", [](SkillMatch& s) { s.me.AddMp(1); }},
      {"requiredCasterDebuff=MustHaveDebuff", [](SkillMatch& s) { s.match.Afflict(s.me, StatusJob::Damage, 1, 1); }},
      {"requiredTargetHaveStatusID=30100004", [](SkillMatch& s) { s.match.Afflict(s.enemy, StatusJob::Damage, 1, 1); }},
      {"requiredEnemyPrison=InPrison", [](SkillMatch& s) { s.enemy.SetToPrison(true); }},
      {"etcCondition=BlockEnemyBase", [](SkillMatch& s) { s.enemy.EnableBlockBase(1); }},
  };
  for (const auto& [condition, meet] : kCases) {
    // The range and the required amount stand in every row, but they count only where the
    // condition column asks for them.
    SkillMatch s({{kBonusHit + "refSkillValue=1 refRange=1 refRequiredResValue=5", condition}});
    EXPECT_EQ(s.Attack()->attackData->attackPoint, 10) << condition;
    meet(s);
    EXPECT_EQ(s.Attack()->attackData->attackPoint, 11) << condition;
  }
}

// The draws are checked instead of the damage, since a skill with a 50 percent chance may do
// nothing even when it is tried. No draw means that it was not tried at all.
TEST(SkillTest, AJailedOrJammedHeroHasNoSkills) {
  SkillMatch s({{kBonusHit + "refSkillValue=1 refProbability=50"}});
  s.Attack();
  EXPECT_EQ(s.match.TakeDraws(), 1u);
  s.me.SetToPrison(true);
  s.Attack();
  // Prison has to end first, so that the EMP effect alone accounts for the last attack.
  s.me.ExitToPrison();
  s.match.Afflict(s.me, StatusJob::EMP, 0, 0);
  s.Attack();
  EXPECT_EQ(s.match.TakeDraws(), 0u);
}

// A chance of 0 fails, but the cost is still taken, 5 - 2 = 3 MP. The failure itself is a timing,
// on which the other property adds 1: 50 - 10 - 1 = 39.
TEST(SkillTest, AFailedDrawStillCostsAndFallsBackOnTheConsolation) {
  SkillMatch s({{kBonusHit + "refSkillValue=9 refProbability=0 changeResType=MP refChangeRes=-2"},
                {"applyTimingType=OnSkillFailedWithProbability job=AddDamage refSkillValue=1"}});
  s.Attack();
  EXPECT_EQ(s.enemy.HP.Value(), 39);
  EXPECT_EQ(s.me.MP.Value(), 3);
}

// Each skill needs 3 of the 5 MP. The second must reckon with the 2 that the first leaves,
// although both belong to the same attack, and so it does not act: 50 - 10 - 1 = 39.
TEST(SkillTest, MPSpentEarlierInTheResultIsNotThereToSpendAgain) {
  const std::string costly = kBonusHit + "refSkillValue=1 changeResType=MP refChangeRes=-3 refRequiredResValue=3";
  const std::string affordable = "requiredResType=MP requiredResCompare=GreaterOrEqual";
  SkillMatch s({{costly, affordable, 1}, {costly, affordable, 2}});
  s.Attack();
  EXPECT_EQ(s.enemy.HP.Value(), 39);
  EXPECT_EQ(s.me.MP.Value(), 2);
}

// Skill 2 is called twice over, by the chain column of skill 1 and by its own wait for skill 1,
// yet it deals its 2 only once. Skill 3 would add 4 but stays silent: 50 - 1 - 2 = 47.
TEST(SkillTest, AChainedSkillActsOnceAndStartsNoChainOfItsOwn) {
  SkillMatch s(
      {{"applyTimingType=OnTurnStart job=AddDamage refSkillValue=1 chainSkillIDToApply=2"},
       {"applyTimingType=OnApplySkill applyTimingAssist=1 job=AddDamage refSkillValue=2 chainSkillIDToApply=3", "", 2},
       {"applyTimingType=OnApplySkill applyTimingAssist=2 job=AddDamage refSkillValue=4", "", 3}});
  EXPECT_EQ(s.enemy.HP.Value(), 47) << "after the start of the first turn";
}

// A skill that wakes at a moment for which it has no property still counts as the last to act there, and so undoes
// the moment's outcome; one that wakes and then fails a later test does not.
TEST(SkillTest, OnlyAWakingSkillWithoutAPropertyForTheMomentSpoilsIt) {
  const struct {
    const char* prop;
    bool spoils;
  } kCases[] = {
      {"applyTimingType=OnTurnEnd", true},
      {"applyTimingType=OnActionDone applyPlayersType=None", false},
      {"applyTimingType=OnActionDone refProbability=0", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.prop);
    // The second skill becomes active at the very moment the first deals its 1 damage. Where it
    // spoils the moment, the result is null and that damage is gone as well, so the enemy keeps 50
    // HP.
    SkillMatch s({{"applyTimingType=OnActionDone job=AddDamage refSkillValue=1"},
                  {std::string(c.prop) + " job=AddDamage refSkillValue=5", "", 2, "enableType=OnActionDone"}});
    const BehaviourResultPtr done = s.me.BehaviourActionDone();
    EXPECT_EQ(done->skillResult == nullptr, c.spoils);
    EXPECT_EQ(s.enemy.HP.Value(), c.spoils ? 50 : 49);
    // The skill has woken in every row, so spoiling the outcome does not undo the awakening.
    EXPECT_TRUE(s.me.playerSkill.FindSkill(2)->IsActive());
  }
}

TEST(SkillTest, BothTurnStartTimingsRun) {
  SkillMatch s({{"applyTimingType=OnTurnStart job=AddDamage refSkillValue=1"},
                {"applyTimingType=OnTurnStart2 job=AddDamage refSkillValue=2"}});
  EXPECT_EQ(s.enemy.HP.Value(), 47) << "after the start of the first turn";
}

// The shield takes the 10 and, with the hit, the effect that would follow it. The additional
// attack counts as a separate one and lands for 3. By the second attack the shield is spent and
// the effect sticks.
TEST(SkillTest, AShieldStopsTheHitAndItsFollowUpsButNotASecondAttack) {
  SkillMatch s(
      {{"applyTimingType=OnBasicAttackDebuf job=AddStatusEffect applyProcess=CastDebuf statusEffectID=30100004"},
       {"applyTimingType=OnAdditionalAttack job=AddDamage refSkillValue=3"}});
  s.match.Give(s.enemy, test::cards::kShield);
  s.Attack();
  EXPECT_EQ(s.enemy.HP.Value(), 47);
  EXPECT_TRUE(s.enemy.playerStatusEffectController.statusEffectsList().empty());
  s.Attack();
  EXPECT_EQ(s.enemy.playerStatusEffectController.statusEffectsList().size(), 1u) << "a property needs no preset";
}

TEST(SkillTest, ACursedHealMeetsTheShield) {
  SkillMatch s(
      {{"applyTimingType=OnTurnStart job=AddStatusEffect applyProcess=CastDebuf statusEffectID=30100001 "
        "refSkillValue2=50 refStatusEffectStack=2"}});
  // The shield comes after the turn start has laid the curse, so it is still whole when the first
  // heal turns into damage. The second heal finds no shield, and 50 percent of 9, rounded to 5, is
  // lost.
  s.match.Give(s.enemy, test::cards::kShield);
  s.enemy.BehaviourHeal(9);
  EXPECT_EQ(s.enemy.HP.Value(), 50);
  s.enemy.BehaviourHeal(9);
  EXPECT_EQ(s.enemy.HP.Value(), 45);
}

TEST(SkillTest, LevelsCarryOverToWhatTheSkillHasLaid) {
  SkillMatch s(
      {{"applyTimingType=OnTurnStart job=AddStatusEffectEx applyProcess=CastDebuf statusEffectID=30100004 "
        "refSkillValue=901 specialFunction=ModifyDebuffInLevelUp"},
       {"applyTimingType=OnSkillLevelUp job=AddAP applyPlayersType=Me applyProcess=Apply refSkillValue=901", "", 2}});
  const auto poison = [&] {
    return s.enemy.playerStatusEffectController.statusEffectsList().at(0)->GetCurrentApplyValue();
  };
  // The data holds one net change for each slot. Three levels take skill 1 from 1 to 3 and skill 2
  // from 1 to 2; mastery then brings skill 2 to 3, after which nothing is left to raise.
  EXPECT_EQ(s.me.LevelUpSkillsCatchSoul(3)->skillLevelModifyData, (std::array{2, 1, 0}));
  EXPECT_EQ(poison(), 3);
  EXPECT_EQ(s.me.LevelUpSkillsMastery()->skillLevelModifyData, (std::array{0, 1, 0}));
  EXPECT_FALSE(s.me.HasSkillToLevelup());
  EXPECT_EQ(s.me.LevelDownSkillsCatchSoul(3)->skillLevelModifyData, (std::array{-1, -2, 0}));
  // The effect already on the enemy follows skill 1 back down to level 2, whereas the AP gained on
  // the way up are not taken back.
  EXPECT_EQ(poison(), 2);
  EXPECT_EQ(s.me.AP.Value(), 10 + 1 + 2 + 3) << "what a level granted stays";
}

TEST(SkillTest, ALevelThatTheSkillLacksLeavesItAsItWas) {
  SkillMatch s({{"applyTimingType=OnTurnStart job=AddAP applyPlayersType=Me applyProcess=Apply refSkillValue=901"}});
  rules::SkillInfo& skill = *s.me.playerSkill.LevelUpSkill(s.me.playerSkill.FindSkillBySlot(1)->id());
  // The value is read afresh on each call, because SetLevel changes the tuples of the skill.
  const auto value = [&] { return skill.tuples().at(0).skillChangableData.skillValue; };
  ASSERT_TRUE(skill.SetLevel(3));
  // The skill has levels 1 to 3, so these are the nearest numbers on either side. A refused level
  // must leave both the number and the values alone, not just return false.
  for (const uint32_t missing : {0u, 4u}) {
    EXPECT_FALSE(skill.SetLevel(missing)) << missing;
    EXPECT_EQ(skill.currentLevel, 3u);
    EXPECT_EQ(value(), 3);
  }
  EXPECT_TRUE(skill.SetLevel(2));
  EXPECT_EQ(value(), 2);
}

}  // namespace
}  // namespace orvane::rules
