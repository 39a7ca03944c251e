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

}  // namespace
}  // namespace orvane
