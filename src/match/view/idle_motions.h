#pragma once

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
  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override { node()->SetLocalRotation(initialAngle); }

  Quat initialAngle = kNoRotation;
  Quat nextAngle = kNoRotation;
  float lerpval = 0;
  float m_untilNext = 0;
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
  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override { node()->SetLocalPosition(initialPos); }

  Vec3 initialPos = kZero3;
  Vec3 nextPos = kZero3;
  Spring m_spring;
  float m_untilNext = 0;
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
  void OnEnabled() override { initialAngle = angle = node()->localEuler(); }
  void OnLateFrame() override;
  void OnDisabled() override { node()->SetLocalEuler(initialAngle); }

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

  bool processed = false;
};

/// Scales something that is no widget with the widget that holds it.
class ART_ScaleTranformByParentRect final : public Component {
 public:
  Ref<ui::Box> _parentRect;
  /// The scale at the size `_ReferenceRectVal`.
  Vec3 _baseScale = kOne3;
  Vec2 _ReferenceRectVal{1};

  void UpdateScale();

 private:
  void OnStarted() override { UpdateScale(); }
};

/// Swings up to three pivots back and forth, as a searchlight does, or turns them to a target.
class ART_PingPongLookAtRotator final : public Component {
 public:
  /// The turning about one axis. It needs a pivot.
  struct Swing {
    Ref<Node> pivot;
    /// In hundreds of degrees a second.
    float speed = 0;
    /// To either side of where the pivot was at the start.
    float maximumAngle = 0;
  };

  Swing pitch;
  Swing yaw;
  Swing roll;
  /// The rest at each end.
  float stopTime = 0;
  bool pauseLoop = false;

  Ref<Node> target;
  bool lookTarget = false;
  /// Times an axis's speed, in radians a second.
  float lookSpeedMultipier = 1;

 private:
  struct Progress {
    float startAngle = 0;
    float direction = 1;
    float restLeft = 0;
  };

  void OnStarted() override;
  void OnFrame() override;
  const Swing& SwingAbout(int axis) const { return axis == 0 ? pitch : axis == 1 ? yaw : roll; }
  float Swung(int axis, float angle);
  float Aimed(int axis, float angle);

  Progress m_progress[3];
};

}  // namespace orvane::match
