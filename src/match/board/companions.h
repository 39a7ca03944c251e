#pragma once

#include "core/enum.h"
#include "engine/animation/animator.h"
#include "match/view/anim_events.h"
#include "match/view/spring.h"

namespace orvane::match {

/// Trails a target smoothly, as a pet does.
class ArtFollower final : public Component {
 public:
  Ref<Node> followTarget;
  float smoothTime = 0.3f;
  /// Is told the pace, as "Speed".
  Ref<Animator> animator;
  std::vector<Ref<Node>> followTargetsList;
  /// Leaves its parent, and follows in the world with the target's rotation.
  Ref<Node> worldspaceFollower;

  void ChangeFollowTarget(int index);

 private:
  void OnStarted() override;
  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  Spring m_spring;
  Vec3 m_previousRootPosition = kZero3;
};

/// Passes a character's clip events "PlayFollwerAnimation" and "ChangeFollowTarget" on to its pets.
class ArtFollowerAnimationEvent final : public ClipEventListener {
 public:
  ORVANE_NESTED_ENUM(AnimationType, int32_t, Idle, Attack, Die, Hit, Win, Start, Stun, ResetStun, Skill1, Skill2,
                     Skill3);

  Ref<Animator> petAnimator;
  std::vector<Ref<ArtFollower>> follower;

  void PlayFollwerAnimation(AnimationType anim);
  void ChangeFollowTarget(int index);
  void OnClipEvent(const ClipEvent& event) override;
};

/// Turns towards a target, about the axes that are not locked.
class ArtLookAtRotator final : public Component {
 public:
  Ref<Node> followTarget;
  /// What counts as up.
  Vec3 axis = kUp;
  bool lockAxisX = false;
  bool lockAxisY = false;
  bool lockAxisZ = false;

 private:
  void OnLateFrame() override;
};

/// Stays with a target, or with the camera, along some axes.
class ArtPosition final : public Component {
 public:
  Ref<Node> followTarget;
  bool followIngameCamera = false;
  Vec3 offset = kZero3;
  bool moveX = false;
  bool moveY = false;
  bool moveZ = false;
  bool fixRotation = false;
  /// Keeps the distance to the target that it began with.
  bool relativeFollow = false;
  /// The offset's y is its height in the world.
  bool fixedHeight = false;

 private:
  void OnCreated() override;
  void OnEnabled() override { FindCamera(); }
  void OnLateFrame() override;
  void FindCamera();

  Vec3 m_relativeOffset = kZero3;
  Vec3 m_appliedOffset = kZero3;
};

}  // namespace orvane::match
