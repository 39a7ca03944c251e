#pragma once

#include "rules/events/rule_enums.h"
#include "rules/fwd.h"
#include "tables/match/skill_data_table.h"

// The quantities that the sums of a skill property start from, and its conditional bonus.
namespace orvane::rules {

/// The property's entity, read from the players as they are now. Target and result may be null.
int GetEntityValue(const tables::SkillProp& prop, const Player& caster, const Player* target,
                   const SkillResult* result);

/// The property's entity, read from the numbers that the result has gathered.
int GetEntityValueFromSkillResult(const tables::SkillProp& prop, const Player& caster, const Player* target,
                                  const SkillResult& result);

/// `value` with the property's bonus, if that is meant for `dest` and its source holds.
int ApplyBonus(const tables::SkillProp& prop, const Player& caster, tables::SkillDataTable::BonusDestType dest,
               SkillProcessTiming timing, int value);

}  // namespace orvane::rules
