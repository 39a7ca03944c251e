#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/box.h"
#include "match/view/spring.h"

namespace orvane::match {

/// Looks left and right at random.
class ArtRandomLook final : public Component {
 public:
  float rotateTime = 1;
  float repeatTimeMin = 1;
  float repeatTimeMax = 3;
  float rotateAngle = 30;

 private:
  void OnCreated() override { initialAngle = nextAngle = node()->localRotation(); }
  void OnEnabled() override { StartRoutine(ChoiceNextAngle()); }
  void OnFrame() override;
  void OnDisabled() override;
  Routine ChoiceNextAngle();

  Quat initialAngle = kNoRotation;
  Quat nextAngle = kNoRotation;
  float lerpval = 0;
};

/// Drifts about its place.
class ArtRandomMoveInsideSphere final : public Component {
 public:
  /// About how long it takes to get anywhere.
  float moveTime = 0.5f;
  float repeatTimeMin = 0.5f;
  float repeatTimeMax = 1.2f;
  float radius = 0.2f;

 private:
  void OnCreated() override { initialPos = nextPos = node()->localPosition(); }
  void OnEnabled() override { StartRoutine(ChoiceNextAngle()); }
  void OnFrame() override;
  void OnDisabled() override;
  Routine ChoiceNextAngle();

  Vec3 initialPos = kZero3;
  Vec3 nextPos = kZero3;
  Spring m_spring;
};

/// Spins about the chosen axes.
class ArtRotator final : public Component {
 public:
  bool x = false;
  bool y = false;
  bool z = false;
  /// Degrees a second.
  float rotateSpeed = 0;

 private:
  void OnCreated() override { initialAngle = angle = node()->localEuler(); }
  void OnLateFrame() override;
  void OnDisabled() override { node()->SetLocalEuler(angle = initialAngle); }

  Vec3 angle = kZero3;
  Vec3 initialAngle = kZero3;
};

/// Rolls on by one, two or three quarters each time it appears.
class Art_BlockRandomRotator final : public Component {
  void OnEnabled() override;
};

/// Leaves its parent and straightens up, once it has been put in place.
class Art_ParentChangerToWorld final : public Component {
  void OnEnabled() override { processed = false; }
  void OnLateFrame() override;
  void OnDisabled() override { processed = true; }

  bool processed = false;
};

/// Scales something that is no widget with the widget that holds it.
class ART_ScaleTranformByParentRect final : public Component {
 public:
  Ref<ui::Box> _parentRect;
  /// The scale at the size `_ReferenceRectVal`.
  Vec3 _baseScale = kOne3;
  Vec2 _ReferenceRectVal{1};

  /// Only when the widget's size has changed since the last time.
  void UpdateScale();

 private:
  void OnStarted() override;

  std::optional<Vec2> _oldParentRect;
};

/// Swings up to three pivots back and forth, as a searchlight does, resting at each end; or, while `lookTarget` is set,
/// turns them to a target and then swings on from where the look left them.
class ART_PingPongLookAtRotator final : public Component {
 public:
  // In hundreds of degrees a second. An axis whose speed is 0 or less, or which has no pivot, stays still.
  float yawSpeed = 0;
  float pitchSpeed = 0;
  float rollSpeed = 0;
  /// The rest at each end of a swing.
  float stopTime = 0;
  // To either side of where the pivot was at the start.
  float yawMaximumAngle = 0;
  float pitchMaximumAngle = 0;
  float rollMaximumAngle = 0;

  Ref<Node> target;
  bool lookTarget = false;
  /// Times an axis's speed, in radians a second.
  float lookSpeedMultipier = 1;

  Ref<Node> yawPivot;
  Ref<Node> pitchPivot;
  Ref<Node> rollPivot;
  bool pauseLoop = false;

 private:
  // Each vector below holds pitch in x, yaw in y and roll in z, as the Euler angles do.

  void OnStarted() override;
  void OnFrame() override;
  void LookAtTarget();
  void ChooseDirectionsAfterLook();
  void StepAxis(int axis);
  void CheckEnd(int axis);
  Routine EndPause(int axis);
  const Ref<Node>& Pivot(int axis) const;
  float Speed(int axis) const;
  float MaximumAngle(int axis) const;

  /// The pivots, or this node for those that are unset.
  std::array<Ref<Node>, 3> m_axisT;
  Vec3 modifiedRotateSpeed = kZero3;
  /// From the start angles, in (-180, 180].
  Vec3 currentAngle = kZero3;
  Vec3 rotateAngle = kZero3;
  Vec3 initialDir = kZero3;
  Vec3 lockStartDir = kZero3;
  /// Towards smaller angles.
  std::array<bool, 3> reverse{};
  /// The look has just ended: the next end reached starts no rest.
  std::array<bool, 3> unlockTarget{};
  bool doUnlockReverseCheck = false;
  bool getLockInitialDir = false;
};

}  // namespace orvane::match
