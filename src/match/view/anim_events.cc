/*
 * Passes the named events of animation clips on to typed signals and callbacks. The base class
 * subscribes to the animator on its node, and each listener picks out the names it knows. For a
 * character, sound is tried first, then motion, then camera events.
 */
#include "match/view/anim_events.h"

#include "engine/animation/animator.h"
#include "match/avatar/game_player.h"

namespace orvane::match {

void ClipEventListener::OnCreated() {
  // Without an animator nothing is subscribed, but `OnClipEvent` can still be called directly.
  if (Animator* animator = Get<Animator>()) animator->eventRaised.Add(this, &ClipEventListener::OnClipEvent);
}

void CharacterAnimEvent::OnClipEvent(const ClipEvent& event) {
  const int number = static_cast<int>(event.number);
  if (event.name == "CharacterSound") return CharacterSound(number);
  if (!RaiseMotionEvent(event.name, number)) RaiseCameraEvent(event.name, number);
}

template <class... Args>
void CharacterAnimEvent::RaiseOnce(Signal<Args...>& signal, Args... args) {
  // Cleared first, so that a handler can ask for the next event.
  const Signal<Args...> handlers = signal;
  // The copy is what gets called; clearing after the call would also remove a handler that was
  // added during it.
  if (oneShotEvent) signal.Clear();
  handlers(args...);
}

// True means that the name is known, even if nobody listens, and keeps it from the camera events.
bool CharacterAnimEvent::RaiseMotionEvent(const std::string& name, int number) {
  if (name == "OnAnimAttack") {
    RaiseOnce(onAttack, EffectType::OnAttack, number);
  } else if (name == "OnBlockStuffAttack") {
    RaiseOnce(onBlockStuffAttack, EffectType::OnBlockStuffAttack);
  } else if (name == "OnAnimEffect") {
    RaiseOnce(onAnimEffect, EffectType::OnAnimEffect, number);
  } else if (name == "OnAnimHit") {
    RaiseOnce(onHit, EffectType::OnHit);
  } else if (name == "OnAnimDie") {
    RaiseOnce(onDie, EffectType::OnDie);
  } else if (name == "OnRunAway") {
    RaiseOnce(onRunAway, EffectType::OnRunAway);
  } else if (name == "OnUseSkill") {
    RaiseOnce(onUseSkill, EffectType::OnUseSkill);
  } else if (name == "OnSkillEvent") {
    // Its own handlers hear every one of a clip's skill events; a one-shot model then takes no skill use.
    onSkillEvent(EffectType::OnSkillEvent, number);
    if (oneShotEvent) onUseSkill.Clear();
  } else if (name == "OnAttack_MJ") {
    // Reports the same effect type as OnAnimAttack, so only the signal tells the two apart.
    RaiseOnce(onAttack_MJ, EffectType::OnAttack, number);
  } else if (name == "OnAttackSkill_MJ") {
    RaiseOnce(onAttackSkill_MJ, EffectType::OnHitJackAttack);
  } else if (name == "OnUseCard") {
    // Raised directly, so its handlers stay even with `oneShotEvent`.
    onUseCard(EffectType::OnUseCard);
  } else {
    return false;
  }
  return true;
}

// These signals keep their handlers whatever `oneShotEvent` says, and an unknown name is ignored.
void CharacterAnimEvent::RaiseCameraEvent(const std::string& name, int number) {
  if (name == "OnAnimCameraTargetChange") return onCameraTargetChange(EffectType::OnCameraTargetChange, number);
  if (name == "OnRevertCamera") return onRevertCamera(number == 0);
  if (name == "OnCameraAction") return onCameraAction(number);
  if (name == "OnAttackCutIn") return onAttackCutIn();
  if (name == "OnCameraEvent") return onAnimationCameraEvent(number);
  // The number is the position in the enum: 0 is Play, 1 Stop and 2 PlayBlurLess. Reordering
  // `CutInType` or `ShakeType` would change what the clips mean.
  if (name == "OnCameraEventCutIn") return onEventCutIn(static_cast<CutInType>(number));
  if (name == "OnShakeEvent") return onShakeCamera(static_cast<ShakeType>(number));
}

void CharacterAnimEvent::CharacterSound(int index) {
  // A handler replaces the player's own sound instead of adding to it.
  if (playCharacterSound.HasHandlers()) return playCharacterSound(index);
  if (const GamePlayer* player = node()->FindAbove<GamePlayer>()) player->soundInfo.CharacterSound(index);
}

void BaseAnimEvent::OnClipEvent(const ClipEvent& event) {
  if (event.name == "OnUseSkill") onUseSkill();
}

void GameBlockStuffAnimEvent::OnClipEvent(const ClipEvent& event) {
  // The signal is emptied before its handlers run, so one that is added during the call waits for
  // the next attack.
  if (event.name == "OnEndAttack") std::exchange(onEndAttack, {})();
}

void AnimationEventDelegator::OnClipEvent(const ClipEvent& event) {
  if (event.name == "OnEvent") return onAnimEvent(event.text);
  if (event.name == "Play") return onPlay(static_cast<int>(event.number));
  if (event.name == "OnEndAnim") onEnd();
}

}  // namespace orvane::match
