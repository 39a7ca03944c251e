/*
 * Routes match events to the players' fort skills. Applying a skill and starting the game walk the
 * registered list, while the other events go straight to the fort of the player concerned. The
 * list holds plain pointers, so registered skills must outlive their use here.
 */
#include "rules/engine/base_skill_manager.h"

#include "rules/effects/forts/base_skill_element.h"
#include "rules/events/responses.h"
#include "rules/player/player.h"

namespace orvane::rules {

BaseSkillApplyResponseEventPtr BaseSkillManager::ApplyBaseSkill(tables::FortCondition condition, Player& applyPlayer,
                                                                const BaseSkillApplyArgPtr& applyArg) {
  for (PlayerBaseSkill* skill : m_baseSkills) {
    // An unavailable skill, or one that answers null, passes the turn to the next. The first real
    // response ends the search, so registration order decides between forts.
    if (!skill->CheckSkillAvailable(applyPlayer, condition)) continue;
    if (auto response = skill->ApplySkill(condition, applyArg, applyPlayer)) return response;
  }
  return nullptr;
}

BaseEventDataList BaseSkillManager::OnEventGameStart() {
  BaseEventDataList events;
  for (PlayerBaseSkill* skill : m_baseSkills) {
    // Forts with nothing to tell answer null and are left out of the list.
    if (BaseEventDataPtr event = skill->element().OnEventGameStart()) events.push_back(std::move(event));
  }
  return events;
}

void BaseSkillManager::OnEventEnterPrison(const Player& baseOwner) {
  baseOwner.playerBaseSkill.element().OnEventEnterPrison();
}

BaseEventDataPtr BaseSkillManager::OnEventArriveBase(const Player& owner) {
  return owner.playerBaseSkill.element().OnEventArriveBase();
}

BaseEventDataPtr BaseSkillManager::OnEventLeaveBase(const Player& owner) {
  return owner.playerBaseSkill.element().OnEventLeaveBase();
}

BaseEventDataPtr BaseSkillManager::OnEventPlayerDirectHit(Player& attackPlayer, const Player& hitPlayer) {
  // The fort of the player who was hit reacts; the attacker is only its argument.
  return hitPlayer.playerBaseSkill.element().OnEventOwnerDirectHit(attackPlayer);
}

}  // namespace orvane::rules
