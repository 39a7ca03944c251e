#pragma once

#include <string>

#include "core/signal.h"
#include "engine/animation/clip.h"
#include "engine/scene/component.h"
#include "match/view/camera_cues.h"

namespace orvane::match {

/// A component that hears the clip events of the animator on its own node.
class ClipEventListener : public Component {
 public:
  /// Acts as if a clip had raised the event.
  virtual void OnClipEvent(const ClipEvent& event) = 0;

 private:
  void OnCreated() final;
};

/// Turns the clip events of a hero, a monster or a trap into signals.
class CharacterAnimEvent final : public ClipEventListener {
 public:
  enum class EffectType {
    OnAnimEffect,
    OnCameraTargetChange,
    OnAttack,
    OnBlockStuffAttack,
    OnHit,
    OnDie,
    OnRunAway,
    OnUseSkill,
    OnSkillEvent,
    OnHitJackAttack,
    OnUseCard,
    OnRevertCamera,
  };

  /// Makes each handler of a blow, a hit, a death, a flight or a skill last for one event.
  bool oneShotEvent = false;

  // Each with the name of the clip event that raises it.
  Signal<EffectType, int> onAttack;              // OnAnimAttack
  Signal<EffectType, int> onCameraTargetChange;  // OnAnimCameraTargetChange
  Signal<EffectType, int> onAnimEffect;          // OnAnimEffect
  Signal<EffectType> onBlockStuffAttack;         // OnBlockStuffAttack
  Signal<EffectType> onHit;                      // OnAnimHit
  Signal<EffectType> onDie;                      // OnAnimDie
  Signal<EffectType> onRunAway;                  // OnRunAway
  Signal<EffectType> onUseSkill;                 // OnUseSkill
  Signal<EffectType, int> onSkillEvent;          // OnSkillEvent
  Signal<EffectType, int> onAttack_MJ;           // OnAttack_MJ
  Signal<EffectType> onAttackSkill_MJ;           // OnAttackSkill_MJ
  Signal<EffectType> onUseCard;                  // OnUseCard
  Signal<> onAttackCutIn;                        // OnAttackCutIn
  Signal<CutInType> onEventCutIn;                // OnCameraEventCutIn
  Signal<bool> onRevertCamera;                   // OnRevertCamera; true for the number 0
  Signal<int> onCameraAction;                    // OnCameraAction
  Signal<int> onAnimationCameraEvent;            // OnCameraEvent
  Signal<ShakeType> onShakeCamera;               // OnShakeEvent
  Signal<int> playCharacterSound;                // CharacterSound; without a handler the hero above speaks

  void OnClipEvent(const ClipEvent& event) override;

 private:
  bool RaiseMotionEvent(const std::string& name, int number);
  void RaiseCameraEvent(const std::string& name, int number);
  void CharacterSound(int index);
  template <class... Args>
  void RaiseOnce(Signal<Args...>& signal, Args... args);
};

/// Tells when a fort's clip raises "OnUseSkill".
class BaseAnimEvent final : public ClipEventListener {
 public:
  Action onUseSkill;

  void OnClipEvent(const ClipEvent& event) override;
};

/// Tells when a block object's clip raises "OnEndAttack". Each handler hears one attack.
class GameBlockStuffAnimEvent final : public ClipEventListener {
 public:
  Signal<> onEndAttack;

  void OnClipEvent(const ClipEvent& event) override;
};

/// Forwards the clip events "OnEvent" (with its text), "Play" (with its number) and "OnEndAnim".
class AnimationEventDelegator final : public ClipEventListener {
 public:
  Callback<void(const std::string&)> onAnimEvent;
  Callback<void(int)> onPlay;
  Action onEnd;

  void OnClipEvent(const ClipEvent& event) override;
};

}  // namespace orvane::match
