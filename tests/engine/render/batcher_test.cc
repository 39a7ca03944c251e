#include "engine/render/batcher.h"

#include <gtest/gtest.h>

#include <array>

namespace orvane {
namespace {

constexpr size_t kFewQuads = 10;
constexpr size_t kManyQuads = 10'000;

/// Draws that many small squares. Side by side they share one batch; on one spot in two programs by turns, each
/// needs a batch of its own.
void DrawQuads(Batcher& batcher, size_t count, bool eachInABatch) {
  batcher.Reset({100, 100});
  for (size_t i = 0; i < count; ++i) {
    const float x = eachInABatch ? 0 : -1 + static_cast<float>(i % 100) * 0.02f;
    const float y = eachInABatch ? 0 : -1 + static_cast<float>(i / 100 % 100) * 0.02f;
    const std::array<Vertex, 4> corners{Vertex{.position = {x, y, 0, 1}}, Vertex{.position = {x + 0.01f, y, 0, 1}},
                                        Vertex{.position = {x + 0.01f, y + 0.01f, 0, 1}},
                                        Vertex{.position = {x, y + 0.01f, 0, 1}}};
    const Program program = eachInABatch && i % 2 == 1 ? Program::Shape : Program::Flat;
    batcher.AddConvex({program, Pass::Blend}, corners);
  }
}

TEST(Batcher, GivesBackWhatOnlyAnOlderFrameNeeded) {
  for (const bool eachInABatch : {false, true}) {
    SCOPED_TRACE(eachInABatch ? "many batches" : "one long batch");
    TextureCache textures;
    Batcher batcher(textures);
    DrawQuads(batcher, kManyQuads, eachInABatch);
    ASSERT_EQ(batcher.batches().size(), eachInABatch ? kManyQuads : 1);
    DrawQuads(batcher, kFewQuads, false);
    const size_t afterLarge = batcher.heldBytes();
    batcher.FreeSpare();
    EXPECT_EQ(batcher.heldBytes(), afterLarge) << "the large frame was drawn since the last call";

    DrawQuads(batcher, kFewQuads, false);
    batcher.FreeSpare();
    EXPECT_LT(batcher.heldBytes() * 100, afterLarge);

    DrawQuads(batcher, kManyQuads, false);
    ASSERT_EQ(batcher.batches().size(), 1u);
    EXPECT_EQ(batcher.batches()[0].vertexCount, 4 * kManyQuads);
    EXPECT_EQ(batcher.batches()[0].indices.size(), 6 * kManyQuads);
  }
}

// A square of clip space from `left`, as wide as high.
std::array<Vertex, 4> Square(float left, float bottom, float side) {
  return {Vertex{.position = {left, bottom, 0, 1}}, Vertex{.position = {left + side, bottom, 0, 1}},
          Vertex{.position = {left + side, bottom + side, 0, 1}}, Vertex{.position = {left, bottom + side, 0, 1}}};
}

// A piece joins the last batch of its kind unless it overlaps something of a later batch, wherever in that batch it
// lies: the batch of the second program holds two areas far apart, and the last piece meets the first, the last or
// neither.
TEST(Batcher, APieceJoinsItsKindUnlessALaterBatchOverlapsIt) {
  struct Case {
    const char* what;
    float left;
    size_t batches;
  };
  for (const Case& each : {Case{"over the first area", -0.5f, 3}, Case{"over the last area", 0.6f, 3},
                           Case{"between them", 0.0f, 2}, Case{"over the piece merged last", 0.74f, 3}}) {
    SCOPED_TRACE(each.what);
    TextureCache textures;
    Batcher batcher(textures);
    batcher.Reset({100, 100});
    batcher.AddConvex({Program::Flat, Pass::Blend}, Square(-0.95f, 0, 0.1f));
    batcher.AddConvex({Program::Shape, Pass::Blend}, Square(-0.5f, 0, 0.1f));
    batcher.AddConvex({Program::Shape, Pass::Blend}, Square(0.6f, 0, 0.1f));
    // Close enough to be merged into the last area.
    batcher.AddConvex({Program::Shape, Pass::Blend}, Square(0.7f, 0, 0.1f));
    ASSERT_EQ(batcher.batches().size(), 2u);
    ASSERT_EQ(batcher.batches()[1].areas.size(), 2u);
    batcher.AddConvex({Program::Flat, Pass::Blend}, Square(each.left, 0.05f, 0.05f));
    EXPECT_EQ(batcher.batches().size(), each.batches);
  }
}

}  // namespace
}  // namespace orvane
