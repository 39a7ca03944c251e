#pragma once

#include <array>
#include <span>

#include "engine/scene/geometry.h"

namespace orvane::inline engine {

/// What is left of a rectangle after straight cuts.
class Polygon {
 public:
  static constexpr size_t kMaxCorners = 16;

  explicit Polygon(const Rect& rect);

  /// Keeps the part where `line.x * x + line.y * y + line.z` is not negative.
  void Cut(Vec3 line);
  /// Keeps the side of `point` that `direction` points to.
  void KeepSide(Vec2 point, Vec2 direction) { Cut({direction, -glm::dot(point, direction)}); }

  std::span<const Vec2> corners() const { return {m_corners.data(), m_count}; }

 private:
  std::array<Vec2, kMaxCorners> m_corners;
  size_t m_count;
};

}  // namespace orvane::inline engine
