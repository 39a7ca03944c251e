#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/batcher.h"

namespace orvane {
namespace {

constexpr Vec2 kTarget{600, 100};
constexpr Color kWhiteText{1, 1, 1, 1};

/// From pixels of the target, +y up, to clip space.
Mat4 PixelsToClip() {
  return {Vec4(2 / kTarget.x, 0, 0, 0), Vec4(0, 2 / kTarget.y, 0, 0), Vec4(0, 0, 1, 0), Vec4(-1, -1, 0, 1)};
}

/// Every vertex of every batch, in the order of the draw calls.
std::vector<Vertex> VerticesOf(const Batcher& batcher) {
  std::vector<Vertex> vertices;
  for (const Batch& batch : batcher.batches()) {
    for (const Batch::Run& run : batch.runs) {
      const Vertex* first = run.kept ? run.kept : batch.copied.data() + run.first;
      vertices.insert(vertices.end(), first, first + run.count);
    }
  }
  return vertices;
}

// A list that leaves the transform as it is must still follow a change of whether it snaps.
TEST(DrawList, StopsSnappingToPixelsUnderTheSameTransform) {
  TextureCache textures;
  Batcher batcher(textures);
  const auto leftmost = [&](bool snap) {
    batcher.Reset(kTarget);
    DrawList list(batcher, PixelsToClip(), false);
    list.snapToPixels = snap;
    list.SetTransform(Mat4(1));
    list.DrawBox({20.3f, 30, 40, 20}, {.fill = kWhiteText});
    float left = kTarget.x;
    for (const Vertex& vertex : VerticesOf(batcher)) left = std::min(left, (vertex.position.x + 1) * kTarget.x / 2);
    return left;
  };
  // Its soft edge reaches half of its width beyond the side.
  EXPECT_NEAR(leftmost(true), 20 - 0.55f, 1e-4f);
  EXPECT_NEAR(leftmost(false), 20.3f - 0.55f, 1e-4f);
}

}  // namespace
}  // namespace orvane
