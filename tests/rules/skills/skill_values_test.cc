/*
 * Calls the value functions of skills directly, on a board prepared by the BoardTest fixture and
 * without running any skill. One test covers values taken from entities on the board, the other
 * the bonus that may alter a value.
 */
#include "rules/skills/skill_values.h"

#include "rules/effects/blockstuff/block_stuff_element.h"
#include "rules/effects/status/status_effect_element.h"
#include "rules/events/skill_result.h"
#include "rules/support/board_fixture.h"

namespace orvane::rules {
namespace {

using tables::SkillDataTable;

class SkillValues : public test::BoardTest {};

TEST_F(SkillValues, ObjectsCountOnlyForAResultThatNamesItsCaster) {
  // The ID names the kind of object, not the single one laid: the second bomb, on block 6, is
  // counted under it too.
  const uint32_t bomb = Lay(*me, tables::StuffAction::Bomb, {4}, FromSkill({})).at(0)->installBSElement->ID();
  Lay(*me, tables::StuffAction::Bomb, {6}, FromSkill({}));
  tables::SkillProp prop;
  prop.entity = SkillEntity::CasterBlockStuffNumber;
  prop.entityAssistList = {bomb};
  SkillResult unnamed;
  SkillResult named;
  named.casterNumber = me->PlayerNumber;

  EXPECT_EQ(GetEntityValue(prop, *me, foe, nullptr), 0);
  EXPECT_EQ(GetEntityValue(prop, *me, foe, &unnamed), 0);
  EXPECT_EQ(GetEntityValue(prop, *me, foe, &named), 2);
  EXPECT_EQ(GetEntityValueFromSkillResult(prop, *me, foe, unnamed), 0);
  EXPECT_EQ(GetEntityValueFromSkillResult(prop, *me, foe, named), 2);
  // An empty list of kinds matches nothing; it does not mean all objects.
  prop.entityAssistList.clear();
  EXPECT_EQ(GetEntityValue(prop, *me, foe, &named), 0);
}

TEST_F(SkillValues, APercentBonusRoundsHalvesAwayFromZero) {
  // The effect's value of 50 is the percentage: 7 + 3.5 = 10.5 becomes 11, and -10.5 becomes -11.
  const uint32_t effect = Give(*me, tables::StatusJob::Damage, {50})->statusEffectID();
  tables::SkillProp prop;
  prop.bonusSourceType = SkillDataTable::BonusSourceType::CasterStatusEffectValue1;
  prop.bonusSourceValue = std::to_string(effect);
  prop.bonusDestType = SkillDataTable::BonusDestType::SkillValue1;
  prop.bonusCalcOperatorType = SkillDataTable::BonusCalcOperatorType::PercentAdd;
  // The property is captured by reference, so the change of its source value further down reaches
  // the later call.
  const auto bonus = [&](SkillDataTable::BonusDestType dest, int value) {
    return ApplyBonus(prop, *me, dest, SkillProcessTiming::TurnEnd, value);
  };

  EXPECT_EQ(bonus(SkillDataTable::BonusDestType::SkillValue1, 7), 11);
  EXPECT_EQ(bonus(SkillDataTable::BonusDestType::SkillValue1, -7), -11);
  EXPECT_EQ(bonus(SkillDataTable::BonusDestType::SkillValue2, 7), 7) << "meant for the other value";
  // A text that is no number finds no effect, and the value comes back unchanged.
  prop.bonusSourceValue = "fifty";
  EXPECT_EQ(bonus(SkillDataTable::BonusDestType::SkillValue1, 7), 7) << "no such effect";
}

}  // namespace
}  // namespace orvane::rules
