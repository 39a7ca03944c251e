/*
 * Paints shapes into a bitmap by asking, for each pixel near a shape, how much of it is covered.
 * The public methods describe a shape by its distance from an edge, negative within, and mostly
 * turn that into coverage with Inside. Cover walks the pixels and blends the colour over what is
 * there, so the order of calls decides what lies on top.
 */
#include "engine/render/painter.h"

#include <limits>

#include "core/numbers.h"

namespace orvane::inline engine {
namespace {

Rect SquareAround(Vec2 center, float radius) { return Rect{center.x, center.y, 0, 0}.Grown(radius); }

// Beside a 10 by 4 box with radius 1, a point 3 past the right edge at mid-height has beyond = (4,
// -1), so 4 + 0 - 1 = 3.
float DistanceToBox(Vec2 point, const Rect& rect, float radius) {
  radius = std::min({radius, rect.width / 2, rect.height / 2});
  const Vec2 beyond = glm::abs(point - rect.center()) - rect.size() / 2.0f + radius;
  return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float lengthSquared = glm::dot(along, along);
  // Without length there is nothing to divide by, and the distance is that to `from`.
  return Distance(point, Lerp(from, to, lengthSquared > 0 ? glm::dot(point - from, along) / lengthSquared : 0));
}

// Negative inside.
float DistanceToOutline(Vec2 point, const std::vector<Vec2>& corners) {
  float nearest = std::numeric_limits<float>::max();
  bool inside = false;
  // Starting at the last corner closes the outline; `corners` must not be empty.
  Vec2 from = corners.back();
  for (const Vec2& to : corners) {
    nearest = std::min(nearest, DistanceToSegment(point, from, to));
    // Counts the edges crossed to the right of the point; an odd number means inside. Comparing
    // one-sidedly counts a shared corner once and leaves out level edges, which would divide by
    // zero below.
    const bool spans = (from.y > point.y) != (to.y > point.y);
    if (spans && point.x < Mix(from.x, to.x, (point.y - from.y) / (to.y - from.y))) inside = !inside;
    from = to;
  }
  return inside ? -nearest : nearest;
}

}  // namespace

Painter::Painter(Bitmap& bitmap, Vec2 sheetSize)
    : m_bitmap(bitmap), m_pixelSize(sheetSize / Vec2(bitmap.width, bitmap.height)) {}

// The edge is one pixel soft: half a pixel outside gives 0, on the edge 0.5, half a pixel inside
// 1.
float Painter::Inside(float distance) const { return Clamp01(0.5f - distance / m_pixelSize.y); }

template <class Coverage>
void Painter::Cover(const Rect& area, Color color, const Coverage& coverage) {
  const glm::ivec2 size(m_bitmap.width, m_bitmap.height);
  // Room for the soft edge, clipped to the bitmap: an area from 10 to 20 with pixels of size 1
  // visits 9 to 21.
  const glm::ivec2 first = glm::max(glm::ivec2(area.min() / m_pixelSize) - 1, 0);
  const glm::ivec2 end = glm::min(glm::ivec2(area.max() / m_pixelSize) + 2, size);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const float alpha = color.a * coverage(Vec2((x + 0.5f) * m_pixelSize.x, (y + 0.5f) * m_pixelSize.y));
      if (alpha <= 0) continue;
      const auto over = [alpha](uint8_t below, float value) {
        return static_cast<uint8_t>(RoundHalfAway(Lerp<float>(below, Clamp01(value) * 255, alpha)));
      };
      // Rows are stored from the top, while the sheet counts from the bottom.
      Bitmap::Pixel& pixel = m_bitmap.At(x, size.y - 1 - y);
      pixel = {over(pixel.r, color.r), over(pixel.g, color.g), over(pixel.b, color.b), over(pixel.a, 1)};
    }
  }
}

void Painter::Disc(Vec2 center, float radius, Color color) {
  Cover(SquareAround(center, radius), color, [&](Vec2 p) { return Inside(Distance(p, center) - radius); });
}

void Painter::Ring(Vec2 center, float radius, float width, Color color) {
  Frame(SquareAround(center, radius), radius, width, color);
}

void Painter::SoftDisc(Vec2 center, float radius, Color color, float solidPart) {
  // Radius 31 with a solid part of 0.55 is full up to 17.05, half at about 24 and gone at 31.
  Cover(SquareAround(center, radius), color,
        [&](Vec2 p) { return 1 - glm::smoothstep(radius * solidPart, radius, Distance(p, center)); });
}

void Painter::Box(const Rect& rect, float radius, Color color) {
  Cover(rect, color, [&](Vec2 p) { return Inside(DistanceToBox(p, rect, radius)); });
}

void Painter::Frame(const Rect& rect, float radius, float width, Color color) {
  Cover(rect, color, [&](Vec2 p) {
    const float distance = DistanceToBox(p, rect, radius);
    // Takes the same box, shrunk by `width`, out of the full one.
    return Inside(distance) - Inside(distance + width);
  });
}

void Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
  Cover(Rect::FromCorners(glm::min(from, to), glm::max(from, to)).Grown(width / 2), color,
        [&](Vec2 p) { return Inside(DistanceToSegment(p, from, to) - width / 2); });
}

void Painter::Shape(const std::vector<Vec2>& corners, Color color) {
  if (corners.empty()) return;
  Vec2 min = corners.front(), max = min;
  for (const Vec2& corner : corners) {
    min = glm::min(min, corner);
    max = glm::max(max, corner);
  }
  Cover(Rect::FromCorners(min, max), color, [&](Vec2 p) { return Inside(DistanceToOutline(p, corners)); });
}

}  // namespace orvane::inline engine
