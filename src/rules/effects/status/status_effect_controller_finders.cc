/*
 * Answers questions about the status effects one player carries by scanning m_elements with a
 * predicate. The single finders hand back the first match or null, and the list finders gather
 * every match. Apart from a predicate supplied by the caller, the tests read the effect's table
 * row through `data`, never its current stack or strengths. An element must therefore have been
 * initialized before it is searched, because `data` starts out null.
 */
#include "rules/effects/status/status_effect_controller.h"
#include "rules/events/record_lists.h"

namespace orvane::rules {

bool PlayerStatusEffectController::HasSkipTurnStatusEffect() const {
  return FindStatusEffectElemWithJob(tables::StatusJob::SkipTurn) != nullptr;
}

PlayerStatusEffectElementPtr PlayerStatusEffectController::FindStatusEffectElem(const Predicate& predicate) const {
  return FindFirst(m_elements, predicate);
}

PlayerStatusEffectElementPtr PlayerStatusEffectController::FindStatusEffectElemWithID(uint32_t id) const {
  return FindFirst(m_elements, [&](const Element& element) { return element.ID() == id; });
}

PlayerStatusEffectElementPtr PlayerStatusEffectController::FindStatusEffectElemWithJob(tables::StatusJob job) const {
  // Different rows may share a job, so this answers the first carrier of it in m_elements and says
  // nothing about further ones.
  return FindFirst(m_elements, [&](const Element& element) { return element.data->job == job; });
}

PlayerStatusEffectElementPtr PlayerStatusEffectController::FindStatusEffectElemWithIgnoreMove() const {
  return FindFirst(m_elements, [](const Element& element) { return element.data->ignoreMove; });
}

PlayerStatusEffectElementPtr PlayerStatusEffectController::FindStatusEffectElemWithIgnoreSkill() const {
  return FindFirst(m_elements, [](const Element& element) { return element.data->ignoreSkill; });
}

PlayerStatusEffectElementPtr PlayerStatusEffectController::FindStatusEffectElemWithIgnoreCard() const {
  return FindFirst(m_elements, [](const Element& element) { return element.data->ignoreCard; });
}

PlayerStatusEffectElementPtr PlayerStatusEffectController::FindStatusEffectElemWithApplyTimingType(
    tables::StatusTiming timing) const {
  return FindFirst(m_elements, [&](const Element& element) { return element.data->CheckApplyTiming(timing); });
}

PlayerStatusEffectElementList PlayerStatusEffectController::FindStatusEffectElems(const Predicate& predicate) const {
  return FindAll(m_elements, predicate);
}

PlayerStatusEffectElementList PlayerStatusEffectController::FindStatusEffectElemsWithApplyTimingType(
    tables::StatusTiming timing) const {
  return FindAll(m_elements, [&](const Element& element) { return element.data->CheckApplyTiming(timing); });
}

PlayerStatusEffectElementList PlayerStatusEffectController::FindStatusEffectElemsWithApplyTimingTypeAndJob(
    tables::StatusTiming timing, tables::StatusJob job) const {
  return FindAll(m_elements, [&](const Element& element) {
    // Both conditions must hold. The plain job comparison comes first, so the timing is examined
    // only for effects of the wanted job.
    return element.data->job == job && element.data->CheckApplyTiming(timing);
  });
}

PlayerStatusEffectElementList PlayerStatusEffectController::FindStatusEffectElemsWithDestroyTimingType(
    tables::StatusEffectTable::DestroyTiming timing) const {
  // Only the moment of removal is matched here. Whether the stack and the enemy's distance permit
  // the removal is a separate question, answered by IsDestroyAvailable.
  return FindAll(m_elements, [&](const Element& element) { return element.data->destroyTiming == timing; });
}

PlayerStatusEffectElementList PlayerStatusEffectController::FindStatusEffectElemsWithSpecialFunction(
    tables::StatusEffectTable::SpecialFunction function) const {
  return FindAll(m_elements, [&](const Element& element) { return element.data->specialFunction == function; });
}

}  // namespace orvane::rules
