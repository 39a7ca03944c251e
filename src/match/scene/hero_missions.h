#pragma once

#include "match/fwd.h"
#include "tables/lobby/quest_info_table.h"

// The hero missions, which count what the local player's hero does in a match.
namespace orvane::match {

/// What the missions ask about an applied skill.
tables::SkillQuestFacts QuestFactsOf(const rules::AppliedSkill& skill);
/// Nothing for no mission.
void CountHeroMission(const tables::HeroMissionCode* mission, int32_t amount = 1);

}  // namespace orvane::match
