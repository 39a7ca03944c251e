#pragma once

#include <initializer_list>
#include <vector>

#include "engine/scene/geometry.h"

namespace orvane::inline engine {

// clang-format off
/// How a motion gathers and loses speed: In starts slowly, Out ends slowly.
enum class Ease {
  kLinear,
  kInSine, kOutSine, kInOutSine,
  kInQuad, kOutQuad, kInOutQuad,
  kInCubic, kOutCubic, kInOutCubic,
  kInQuart, kOutQuart, kInOutQuart,
  kInQuint, kOutQuint, kInOutQuint,
  kInExpo, kOutExpo, kInOutExpo,
  kInCirc, kOutCirc, kInOutCirc,
  kInElastic, kOutElastic, kInOutElastic,
  kInBack, kOutBack, kInOutBack,
  kInBounce, kOutBounce, kInOutBounce,
};
// clang-format on

/// The share of the way that is done after the share `t` of the time: exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float t);

/// A value over time, through keys in order of time: `Curve<float>{{0, 0}, {0.2f, 1, Ease::kOutBack}, {1, 0}}`.
template <class T>
class Curve {
 public:
  struct Key {
    float time = 0;
    T value{};
    /// Of the stretch that leads to this key.
    Ease ease = Ease::kInOutSine;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> initial) : keys(initial) {}

  /// Holds the first and the last value outside the keys.
  T At(float time) const {
    if (keys.empty()) return T();
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end()) return previous.value;
    return Mix(previous.value, next->value, Eased(next->ease, InverseLerp(previous.time, next->time, time)));
  }

  std::vector<Key> keys;
};

}  // namespace orvane::inline engine
