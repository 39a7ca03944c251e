#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/screen_grid.h"

namespace orvane::inline engine {

/// A radial gradient that fills the view behind everything else that a camera draws, wherever its node is.
class Backdrop : public MaterialRenderer {
 public:
  Color inner;
  Color outer;
  /// In fractions of the view from its bottom left.
  Vec2 center{0.5f, 0.5f};
  /// Where `outer` is reached; 1 is the distance from the middle to a corner.
  float radius = 0.9f;

  Backdrop(Color inner, Color outer) : inner(inner), outer(outer) {}

  void DrawEarly(View& view, DrawStage stage) override;

 private:
  // What the grid was made from.
  struct Look {
    Color inner, outer, tint;
    Vec2 center;
    float radius;

    bool operator==(const Look&) const = default;
  };

  // The grid is the same in most frames, and is made again only when its look changes.
  std::optional<Look> m_look;
  ScreenGrid m_grid;
  Rect m_area;
};

}  // namespace orvane::inline engine
