#pragma once

#include <algorithm>
#include <cmath>

#include "engine/scene/geometry.h"

namespace orvane::match {

/// A critically damped spring. It is solved exactly, so that it does not depend on the frame rate.
class Spring {
 public:
  /// Where it is `seconds` later, if it takes about `smoothTime` to get anywhere.
  Vec3 Step(Vec3 from, Vec3 to, float smoothTime, float seconds) {
    constexpr float kShortestSmoothTime = 0.001f;
    const float stiffness = 2 / std::max(smoothTime, kShortestSmoothTime);
    const float decay = std::exp(-stiffness * seconds);
    const Vec3 gap = from - to;
    const Vec3 pull = (m_velocity + gap * stiffness) * seconds;
    m_velocity = (m_velocity - pull * stiffness) * decay;
    return to + (gap + pull) * decay;
  }

 private:
  Vec3 m_velocity = kZero3;
};

}  // namespace orvane::match
