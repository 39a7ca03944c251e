#pragma once

#include "engine/scene/routine.h"
#include "match/fwd.h"
#include "tables/match/base_skill_table.h"

// What the forts' skills show once the rules have answered.
namespace orvane::match::fort_jobs {

/// One act of a fort's skill. The target may be the owner.
struct Act {
  OrvaneGame& game;
  GamePlayer& owner;
  GamePlayer& target;
  const tables::BaseSkillData& skill;
};

/// Shows the skill's effect over its target, and then what the job did, if there was one.
Routine ShowAct(Act act, rules::BaseSkillJobArgPtr job);

/// Until the fort's clip reaches its skill moment, but no longer than `limit` seconds.
Routine AwaitSkillMoment(GameBaseCamp& fort, float limit);

}  // namespace orvane::match::fort_jobs
