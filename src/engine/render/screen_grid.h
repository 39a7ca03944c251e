#pragma once

#include <functional>

#include "engine/render/batcher.h"

namespace orvane::inline engine {

/// Covers the whole target with a grid, so that a smooth gradient costs no more for a pixel than a flat colour.
/// `colorAt` gets fractions of the target from its bottom left, which are the texture coordinates too.
void AddScreenGrid(Batcher& batcher, const BatchState& state, const std::function<Color(Vec2)>& colorAt);

/// The vertices and triangles of that grid, for one who keeps them.
struct ScreenGrid {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};
ScreenGrid MakeScreenGrid(const std::function<Color(Vec2)>& colorAt);

/// Covers the whole target with the texture of `state`.
void AddScreenQuad(Batcher& batcher, const BatchState& state, Color color, Vec4 extra);

/// 0 at `center`, and 1 as far from there as a corner is from the middle. All in fractions of the target.
inline float RadialDistance(Vec2 fraction, Vec2 center = Vec2(0.5f)) {
  return Distance(fraction, center) * std::numbers::sqrt2_v<float>;
}

}  // namespace orvane::inline engine
