#pragma once

#include <cstdint>

#include "engine/scene/geometry.h"

namespace orvane::inline engine::ui {

/// Points of a rectangle, as fractions of it from its bottom left: for anchors, pivots and text.
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kMidLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kMidRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};

/// Doubles as an index into a `Vec2`.
enum Direction : int { kHorizontal = 0, kVertical = 1 };

constexpr Direction Across(Direction axis) { return axis == kHorizontal ? kVertical : kHorizontal; }

/// Where things go when there is room to spare. The start is the left or the top.
enum class Align : uint8_t {
  Start,
  Center,
  End,
  /// Across a row or column, what has no size of its own fills the room and the rest is centred.
  /// Along it, the room goes into the gaps.
  Stretch,
};

/// A distance from each side of a rectangle.
struct Insets {
  constexpr Insets() = default;
  constexpr Insets(float all) : Insets(all, all) {}  // NOLINT(google-explicit-constructor)
  constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
  constexpr Insets(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  Vec2 total() const { return {left + right, top + bottom}; }
  Rect Shrink(const Rect& rect) const {
    return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
  }
  bool operator==(const Insets&) const = default;

  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

}  // namespace orvane::inline engine::ui
