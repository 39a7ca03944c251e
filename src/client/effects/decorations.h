#pragma once

#include "engine/animation/animator.h"

namespace orvane::inline client {

/// A figure that strolls between random points of a box, and rests between its walks.
class AlienMove final : public Component {
 public:
  Vec3 topLeftBound = kZero3;
  Vec3 bottomRightBound = kZero3;
  float minMoveTime = 2;
  float maxMoveTime = 5;
  float minWaitTime = 0;
  float maxWaitTime = 2;
  /// Has the bool parameter "IsWalking".
  Ref<Animator> animator;

 private:
  void OnEnabled() override { StartRoutine(Wander()); }
  Routine Wander();
  Routine WalkTo(Vec3 target, float seconds);
};

/// Spins its node about the vertical.
class Rotate final : public Component {
  void OnFrame() override;
};

}  // namespace orvane::inline client
