#pragma once

#include "engine/render/renderer.h"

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
};

}  // namespace orvane::inline engine
