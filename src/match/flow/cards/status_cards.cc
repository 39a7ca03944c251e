/*
 * Plays the cards that add or remove status effects. Most routines pass a status effect result to
 * the avatar or the game and also clear the objects on the board that the card has removed. Some
 * cards first check whether there is anything to change.
 */
#include "match/flow/cards/card_presentation.h"
#include "rules/events/block_results.h"

namespace orvane::match {

// Result and effect name are taken by value because both are used across waits. The effect plays
// even if the result changes nothing.
Routine CardPresentation::ShowStatusOn(GamePlayer& player, rules::StatusEffectResultPtr seResult, std::string effect) {
  co_await show::Effect(player, effect);
  if (!HasChanges(seResult)) co_return;
  CameraOn(player);
  co_await RunProcessStatusEffect(player, seResult);
}

Routine CardPresentation::ShowFrostBite(const rules::PlayerActionCardSpecialArg_FrostBite& frost) {
  if (frost.numFrostBitePossibleCards < 1) return Explain("InfoEnemyHasNoCards");
  return ShowStatusOn(m_target, frost.seResult, firstEffect());
}

Routine CardPresentation::ShowCleansing(const rules::PlayerActionCardSpecialArg_RemoveMyStatusEffectsAll& cure) {
  const bool opensFort =
      cure.blockBaseResult && cure.blockBaseResult->processType == rules::BlockBaseProcessType::Deactivate;
  // Explains itself only if all three are missing: status changes, removed objects and a
  // deactivated block base.
  if (!HasChanges(cure.seResult) && cure.bsRemoveResult.empty() && !opensFort) {
    co_await Explain("InfoEnemyHasNoDebuf");
    co_return;
  }
  Action onImpact;
  // Stores its own completion in onImpact. It must come before the effect starts, as that call
  // passes onImpact on as its event callback.
  const Wait impact = Completion([&](Action done) { onImpact = done; });
  const Wait end = Completion(
      [&](Action done) { m_user.characterEffectInfo.PlayOnceWithEventTime(firstEffect(), false, onImpact, done); });
  co_await impact;
  m_user.ProcessBlockBase(cure.blockBaseResult);
  m_game.ProcessRemoveBlockStuffs(cure.bsRemoveResult, true);
  co_await ShowStatusOn(m_user, cure.seResult);
  // The effect may outlast the changes made at its impact.
  co_await end;
}

Routine CardPresentation::ShowDebuffOff(const rules::PlayerActionCardSpecialArg_DebuffOff& cure) {
  m_game.ProcessRemoveBlockStuffs(cure.bsRemoveResult, true);
  if (!HasChanges(cure.seResult)) co_return;
  CameraOn(m_user);
  m_game.ModifyStatusEffectFXAndUI(cure.seResult);
  co_await show::Effect(m_user, firstEffect());
}

Routine CardPresentation::ShowRandomDebuff(const rules::PlayerActionCardSpecialArg_RandomDebuff& debuff) {
  m_game.ModifyStatusEffectFXAndUI(debuff.seResult);
  co_return;
}

Routine CardPresentation::ShowPaladinShield(const rules::PlayerActionCardSpecialArg_PaladinShield& shield) {
  if (HasChanges(shield.seResult)) CameraOn(m_user);
  m_game.ModifyStatusEffectFXAndUI(shield.seResult);
  m_user.ProcessBlockBase(shield.blockBaseResult);
  m_game.ProcessRemoveBlockStuffs(shield.bsRemoveResult, true);
  co_return;
}

Routine CardPresentation::ShowNothing() {
  m_user.ShowTurnEffect(false);
  co_return;
}

}  // namespace orvane::match
