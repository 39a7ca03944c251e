/*
 * Gives typed access to the special argument of card and block answers, and builds the fort skill
 * answer, whose job and owner are looked up through its element instead of being stored.
 */
#include "rules/events/responses.h"

#include "rules/effects/forts/base_skill_element.h"
#include "rules/events/block_effect_args.h"
#include "rules/events/card_attack_args.h"
#include "rules/events/move_results.h"
#include "rules/player/player.h"

namespace orvane::rules {

std::shared_ptr<PlayerActionCardSpecialArg_DirectAttack> UsePlayerCardResponseEvent::GetDirectAttackSpecialArg() const {
  return As<PlayerActionCardSpecialArg_DirectAttack>(specialArg);
}

std::shared_ptr<PlayerBlockEffectSpecialArg_Attack> BlockEffectResponseEvent::GetDirectAttackSpecialArg() const {
  return As<PlayerBlockEffectSpecialArg_Attack>(specialArg);
}

BaseSkillApplyResponseEventPtr BaseSkillApplyResponseEvent::Create(
    uint32_t applyPlayerNumber, uint32_t targetPlayerNumber, BaseSkillElement* element,
    const tables::BaseSkillPropTuple& propTuple, tables::FortCondition conditionType, BaseSkillJobArgPtr jobArg) {
  auto response = std::make_shared<BaseSkillApplyResponseEvent>();
  response->playerNumber = applyPlayerNumber;
  response->targetPlayerNumber = targetPlayerNumber;
  // The answer keeps a bare pointer and does not own the element, which must outlive it for the
  // two lookups below.
  response->element = element;
  response->baseSkillPropTuple = propTuple;
  response->conditionType = conditionType;
  response->jobArg = std::move(jobArg);
  return response;
}

tables::FortJob BaseSkillApplyResponseEvent::applyJob() const { return element->tableData->job; }

// Read at the time of the call, so it follows the element's current owner, who may differ from
// playerNumber, the player given to Create.
uint32_t BaseSkillApplyResponseEvent::baseSkillOwnerNumber() const { return element->owner->PlayerNumber; }

}  // namespace orvane::rules
