#pragma once

#include <vector>

#include "core/per_app.h"

namespace orvane::inline client {

/// The game's speed, as a stack: the player's choice at the bottom, and the passing speeds of presentations over it.
class PlaySpeedChanger {
 public:
  /// 0 before any speed was set.
  static float lastSpeed() { return s_speeds->empty() ? 0 : s_speeds->back(); }

  /// Starts over from the clock's present speed.
  static void Init();
  /// Replaces the top speed.
  static void Set(float speed);
  /// Puts a speed on top, until `Revert`.
  static void Change(float speed);
  static void Revert();
  /// Back to the player's choice.
  static void Reset();

 private:
  static inline PerApp<std::vector<float>> s_speeds;
};

}  // namespace orvane::inline client
