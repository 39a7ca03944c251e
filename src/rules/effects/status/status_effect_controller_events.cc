/*
 * Passes events of the match to the effects that the player carries, and removes those that answer
 * that they are over. Each event but the dice move runs in two passes: EndedBy asks the effects
 * and gathers the finished ones, then RemoveStatusEffects takes them out and reports into the
 * result. The dice move only collects what the effects lay down.
 */
#include "core/lists.h"
#include "rules/effects/status/status_effect_controller.h"

namespace orvane::rules {

// Removes nothing itself, so every effect carried at the start hears the event before the first
// one leaves. The answer keeps the carried order.
PlayerStatusEffectElementList PlayerStatusEffectController::EndedBy(const EventHook& hook) const {
  ElementList ended;
  // A copy, because an effect that a hook adds does not hear of the same event.
  for (const ElementPtr& element : ElementList(m_elements)) {
    if (hook(*element) == StatusEffectSpecialResult::Remove) ended.push_back(element);
  }
  return ended;
}

void PlayerStatusEffectController::EventCannotEscapePrison(StatusEffectResult& result, const Player& turnPlayer) {
  // These hooks also receive the result, so whatever they report is written before the removals.
  const ElementList ended =
      EndedBy([&](Element& element) { return element.OnEventCannotEscapePrison(result, turnPlayer); });
  // The hook's answer is final here, as at the move and turn ends: the destroy condition is not
  // consulted.
  RemoveStatusEffects(ended, result, Check::DoNotCheckCondition);
}

void PlayerStatusEffectController::EventPreMoveDone(StatusEffectResult& result) {
  const ElementList ended = EndedBy([](Element& element) { return element.OnEventPreMoveDone(); });
  RemoveStatusEffects(ended, result, Check::DoNotCheckCondition);
}

void PlayerStatusEffectController::EventPreTurnEnd(StatusEffectResult& result, const Player& turnPlayer) {
  const ElementList ended = EndedBy([&](Element& element) { return element.OnEventPreTurnEnd(turnPlayer); });
  RemoveStatusEffects(ended, result, Check::DoNotCheckCondition);
}

void PlayerStatusEffectController::EventPostTurnEnd(StatusEffectResult& result, const Player& turnPlayer) {
  const ElementList ended = EndedBy([&](Element& element) { return element.OnEventPostTurnEnd(turnPlayer); });
  RemoveStatusEffects(ended, result, Check::DoNotCheckCondition);
}

void PlayerStatusEffectController::EventPreDirectAttack(StatusEffectResult& result, const Player& attacker) {
  const ElementList ended = EndedBy([&](Element& element) { return element.OnEventPreDirectAttack(attacker); });
  // Here the hook only proposes. An effect whose destroy condition is unmet stays, and may answer
  // again at the next attack.
  RemoveStatusEffects(ended, result, Check::CheckCondition);
}

void PlayerStatusEffectController::EventDisableMyBlockBase(StatusEffectResult& result, const Player& baseOwner) {
  const ElementList ended = EndedBy([&](Element& element) { return element.OnEventDisableMyBlockBase(baseOwner); });
  RemoveStatusEffects(ended, result, Check::CheckCondition);
}

void PlayerStatusEffectController::EventDisableEnemyBlockBase(StatusEffectResult& result, const Player& baseOwner) {
  const ElementList ended = EndedBy([&](Element& element) { return element.OnEventDisableEnemyBlockBase(baseOwner); });
  RemoveStatusEffects(ended, result, Check::CheckCondition);
}

BlockStuffInstallResultList PlayerStatusEffectController::EventBeforeDiceMove(const MoveRequestEvent& move,
                                                                              uint32_t startBlock, uint32_t destBlock) {
  BlockStuffInstallResultList installed;
  // Results are joined in carried order, and an effect that lays nothing adds nothing.
  for (const ElementPtr& element : ElementList(m_elements))
    AppendAll(installed, element->OnEventBeforeDiceMove(move, startBlock, destBlock));
  return installed;
}

}  // namespace orvane::rules
