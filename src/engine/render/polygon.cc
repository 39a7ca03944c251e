/*
 * Clips a convex polygon by half-planes, starting from a rectangle whose corners run in order
 * around it.
 */
#include "engine/render/polygon.h"

namespace orvane::inline engine {

Polygon::Polygon(const Rect& rect)
    : m_corners{rect.min(), Vec2(rect.x + rect.width, rect.y), rect.max(), Vec2(rect.x, rect.y + rect.height)},
      m_count(rect.empty() ? 0 : 4) {}

void Polygon::Cut(Vec3 line) {
  const auto side = [line](Vec2 point) { return line.x * point.x + line.y * point.y + line.z; };
  // Also returns for an empty polygon, which has no last corner to start from.
  if (std::ranges::all_of(corners(), [&](Vec2 corner) { return side(corner) >= 0; })) return;

  const Polygon whole = *this;
  m_count = 0;
  const auto keep = [this](Vec2 corner) {
    if (m_count < kMaxCorners) m_corners[m_count++] = corner;
  };
  Vec2 from = whole.corners().back();
  for (const Vec2& to : whole.corners()) {
    // Sides of 3 and -1 cross at 3 / 4 of the way.
    if ((side(from) >= 0) != (side(to) >= 0)) keep(Mix(from, to, side(from) / (side(from) - side(to))));
    if (side(to) >= 0) keep(to);
    from = to;
  }
}

}  // namespace orvane::inline engine
