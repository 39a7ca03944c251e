/*
 * Answers whether a skill's special condition holds, using the facts gathered for the current
 * step. The list picks the first fact of the type that the condition names, then either accepts
 * its mere presence or asks the fact to test the condition's value. A missing fact, ID or result
 * counts as a no.
 */
#include "rules/events/skill_conditions.h"

#include <algorithm>
#include <cstdlib>

#include "core/lists.h"
#include "rules/effects/blockstuff/block_stuff_element.h"
#include "rules/events/move_results.h"
#include "rules/events/status_effect_result.h"
#include "rules/player/player.h"

namespace orvane::rules {

// An ID of 0 names no object, so it fails early. Objects on the start and landing blocks do not
// count; one object on a block in between is enough.
bool SkillSpecialCondSrcElem_PassMyBlockStuff::CheckCondition(const tables::SkillCondition& condition) const {
  const auto blockStuffID = static_cast<uint32_t>(condition.specialConditionIntValue);
  if (!moveDonePlayer || !rollDiceMoveDoneElem || blockStuffID == 0) return false;
  const std::vector<uint32_t> passed = rollDiceMoveDoneElem->GetPassedBlockNumbersWithoutStartAndDest();
  return std::ranges::any_of(moveDonePlayer->playerBlockStuffController.FindBlockStuffElementsWithID(blockStuffID),
                             [&](const BlockStuffElementPtr& stuff) { return stuff->IsAnyBlocksContains(passed); });
}

bool SkillSpecialCondSrcElem_DiceNumber::CheckCondition(const tables::SkillCondition& condition) const {
  // The sign is ignored, so -3 matches a listed 3. Widening first keeps abs defined even for the
  // lowest int.
  return Contains(condition.GetSpecialConditionListValue(), std::abs(int64_t{diceNumber}));
}

bool SkillSpecialCondSrcElem_RemovedStatusEffectBeforeDirectAttack::CheckCondition(
    const tables::SkillCondition& condition) const {
  return seResultBeforeAttack &&
         seResultBeforeAttack->HasProcessStatusEffectWithID(static_cast<uint32_t>(condition.specialConditionIntValue));
}

bool SkillConditionSrcList::CheckCondition(const tables::SkillCondition& condition) const {
  using CheckType = tables::SkillDataTable::SpecialConditionValueCheckType;
  const auto source = FindFirst(skillCondArgs, [&](const SkillSpecialCondSrcElem& fact) {
    return fact.conditionType == condition.specialConditionType;
  });
  if (!source) return false;
  if (condition.specialConditionCheckType == CheckType::TestBySrcType) return source->CheckCondition(condition);
  // A check type other than the two named here fails, even though the fact exists.
  return condition.specialConditionCheckType == CheckType::ExistSrcTypeOnly;
}

}  // namespace orvane::rules
