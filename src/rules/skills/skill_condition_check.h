#pragma once

#include "rules/fwd.h"
#include "tables/match/skill_data_table.h"

namespace orvane::rules {

struct SkillRun;

/// Whether any of the skill's condition rows for the property's timing holds. Changes nothing and draws nothing.
bool CheckSkillCondition(const SkillRun& run, const Player& caster, const Player& target, const SkillInfo& skill,
                         const tables::SkillPropTuple& tuple);

}  // namespace orvane::rules
