#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "match/fwd.h"
#include "match/view/anim_events.h"
#include "match/view/camera_fade.h"

namespace orvane::match {

/// The model of a fort. Outside a match it is never initialised, and is only a figure.
class GameBaseCamp final : public Component {
 public:
  Ref<Animator> baseAnim;
  Ref<BaseAnimEvent> baseAnimEvent;
  /// Where its effects start. It may carry a searchlight's `ART_PingPongLookAtRotator`.
  Ref<Node> effectReserveObj;

  void Initialize(OrvaneGame* game, uint32_t baseBlockNumber);
  GameBlock* GetBaseGameBlock() const;
  /// Marks it as the target of an attack.
  void ShowTargetEffect() const;
  void EnableBoost(bool isEnable) const { SetFlag("OverPower", isEnable); }

  // These do nothing for a model that lacks the part.
  void SetFlag(std::string_view name, bool isOn) const;
  void SetTrigger(std::string_view name) const;
  void AimAt(NodeArg target) const;

 private:
  Ref<OrvaneGame> m_game;
  uint32_t m_baseBlockNumber = 0;
};

/// The middle of the attack stage, which plays an effect whenever the stage has faded in.
class AttackCenter final : public Component {
 public:
  Ref<CameraFade> cameraFade;
  TemplatePtr EffectObject;

  void StartEffect() const;
  Vec3 GetTopPos() const { return node()->localPosition(); }

 private:
  void OnCreated() override;
};

}  // namespace orvane::match
