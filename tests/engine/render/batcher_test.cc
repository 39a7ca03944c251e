#include "engine/render/batcher.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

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

constexpr Vec2 kRecordedTarget{100, 100};
constexpr float kClipPerRecordedPixel = 2 / kRecordedTarget.x;

/// A square of `pixels` whose corners each have a colour of their own, so that a corner taken from the wrong place
/// shows.
std::array<Vertex, 4> Square(Vec2 pixel, float pixels, float shade) {
  const Vec2 at = pixel * kClipPerRecordedPixel - 1.0f;
  const float side = pixels * kClipPerRecordedPixel;
  const auto corner = [&](float x, float y, float index) {
    return Vertex{.position = {at.x + x, at.y + y, 0, 1}, .color = {shade, index / 4, 1 - shade, 1}};
  };
  return {corner(0, 0, 0), corner(side, 0, 1), corner(side, side, 2), corner(0, side, 3)};
}

/// The corners of a square and its triangles, in the way a mesh gives them.
void AddSquareTriangles(Batcher& batcher, Vec2 pixel, float shade) {
  constexpr std::array<uint32_t, 6> kTriangles{0, 1, 2, 0, 2, 3};
  batcher.AddTriangles({Program::Shape, Pass::Blend}, Square(pixel, 4, shade), kTriangles);
}

/// What the batches give a draw call, in their order: each vertex as the indices take it.
std::vector<Vertex> Drawn(const Batcher& batcher) {
  std::vector<Vertex> drawn;
  for (const Batch& batch : batcher.batches()) {
    std::vector<Vertex> vertices;
    for (const Batch::Run& run : batch.runs) {
      const Vertex* first = run.kept ? run.kept : &batch.copied[run.first];
      vertices.insert(vertices.end(), first, first + run.count);
    }
    for (const uint32_t index : batch.indices) drawn.push_back(vertices.at(index));
  }
  return drawn;
}

std::vector<Vertex> Moved(std::vector<Vertex> vertices, Vec2 pixels) {
  const Vec2 offset = pixels * kClipPerRecordedPixel;
  for (Vertex& vertex : vertices) {
    vertex.position.x += offset.x * vertex.position.w;
    vertex.position.y += offset.y * vertex.position.w;
  }
  return vertices;
}

void ExpectSame(const std::vector<Vertex>& drawn, const std::vector<Vertex>& expected) {
  ASSERT_EQ(drawn.size(), expected.size());
  for (size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i].position, expected[i].position) << "vertex " << i;
    EXPECT_EQ(drawn[i].color, expected[i].color) << "vertex " << i;
  }
}

/// One frame: what `draw` gives the batcher, noted into `recording`, which is emptied first.
template <class Draw>
std::vector<Vertex> Frame(Batcher& batcher, DrawRecording& recording, const Draw& draw) {
  recording.Clear();
  batcher.Reset(kRecordedTarget);
  batcher.RecordInto(&recording);
  draw();
  batcher.RecordInto(nullptr);
  return Drawn(batcher);
}

/// A row of squares, outlines and triangles by turns, so that both ways of giving indices are taken again.
void DrawRow(Batcher& batcher, float y, float shade) {
  for (int i = 0; i < 6; ++i) {
    const Vec2 at{static_cast<float>(10 + 12 * i), y};
    if (i % 2 == 0) {
      batcher.AddConvex({Program::Flat, Pass::Blend}, Square(at, 4, shade));
    } else {
      AddSquareTriangles(batcher, at, shade);
    }
  }
}

// A stretch given again, as it was, moved or faded, from a recording that was given again itself, or whose source is
// gone, draws the vertices as they were first made; a recording writes what it takes anew only where none that refers
// to it reads.
TEST(DrawRecording, GivesAStretchAgainFromTheVerticesAsTheyWereFirstMade) {
  TextureCache textures;
  Batcher batcher(textures);
  auto first = std::make_unique<DrawRecording>();
  DrawRecording second;
  DrawRecording third;
  DrawRecording fresh;
  const std::vector<Vertex> row = Frame(batcher, *first, [&] { DrawRow(batcher, 10, 0.25f); });
  ASSERT_EQ(row.size(), 36u);
  const DrawRecording::Mark end = first->mark();
  {
    SCOPED_TRACE("given again");
    ExpectSame(Frame(batcher, second, [&] { batcher.Replay(*first, {}, end); }), row);
    EXPECT_EQ(second.storeCount(), 2u) << "its own, empty, and the first one's";
    // The row lies from 10 to 14 pixels up; a clip keeps what is below 20.
    const std::array<Vec3, 1> below20{Vec3(0, -1, 20 * kClipPerRecordedPixel - 1)};
    EXPECT_TRUE(second.MovesClearOf({}, end, below20, {0, 3}, kRecordedTarget, 1));
    EXPECT_FALSE(second.MovesClearOf({}, end, below20, {0, 6}, kRecordedTarget, 1));
    EXPECT_TRUE(second.MovesClearOf({}, end, below20, {30, 0}, kRecordedTarget, 1)) << "along the line";
  }
  {
    SCOPED_TRACE("given again by one that takes something anew first");
    const std::vector<Vertex> both = Frame(batcher, fresh, [&] {
      DrawRow(batcher, 50, 0.75f);
      DrawRow(batcher, 10, 0.25f);
    });
    ExpectSame(Frame(batcher, *first,
                     [&] {
                       DrawRow(batcher, 50, 0.75f);
                       batcher.Replay(second, {}, end);
                     }),
               both);
    ExpectSame(Frame(batcher, third, [&] { batcher.Replay(second, {}, end); }), row);
  }
  {
    SCOPED_TRACE("moved, and moved again");
    ExpectSame(Frame(batcher, second, [&] { batcher.Replay(third, {}, end, {3, -2}); }), Moved(row, {3, -2}));
    ExpectSame(Frame(batcher, third, [&] { batcher.Replay(second, {}, end, {1, 7}); }), Moved(row, {4, 5}));
    ExpectSame(Frame(batcher, second, [&] { batcher.Replay(third, {}, end, {-4, -5}); }), row);
  }
  {
    SCOPED_TRACE("faded, and given again under the fade it was given under");
    std::vector<Vertex> faded = row;
    for (Vertex& vertex : faded) vertex.color = vertex.color * 0.5f;
    ExpectSame(Frame(batcher, third, [&] { batcher.Replay(second, {}, end, {}, 0.5f); }), faded);
    ExpectSame(Frame(batcher, second, [&] { batcher.Replay(third, {}, end); }), faded);
    ExpectSame(Frame(batcher, third, [&] { batcher.Replay(second, {}, end, {}, 1.0f); }), row);
  }
  {
    SCOPED_TRACE("the first recording gone");
    first.reset();
    ExpectSame(Frame(batcher, second, [&] { batcher.Replay(third, {}, end); }), row);
    ExpectSame(Frame(batcher, third, [&] { batcher.Replay(second, {}, end, {2, 0}); }), Moved(row, {2, 0}));
  }
}

// A recording keeps a store of another's only while it uses much of it, and only so many: past that it copies what it
// takes from there, which then draws the same.
TEST(DrawRecording, CopiesWhatItTakesFromAStoreThatItWouldHoldForLittle) {
  TextureCache textures;
  Batcher batcher(textures);
  DrawRecording first;
  DrawRecording second;
  DrawRecording third;
  constexpr int kLargeSquares = 2000;
  const auto drawLarge = [&] {
    for (int i = 0; i < kLargeSquares; ++i) AddSquareTriangles(batcher, {static_cast<float>(i % 90), 80}, 0.5f);
  };
  const std::vector<Vertex> row = Frame(batcher, first, [&] { DrawRow(batcher, 10, 0.25f); });
  const std::vector<Vertex> all = Frame(batcher, first, [&] {
    drawLarge();
    DrawRow(batcher, 10, 0.25f);
  });
  const DrawRecording::Mark end = first.mark();
  const DrawRecording::Mark large{end.pieces - 6, end.taken};
  {
    SCOPED_TRACE("from one that uses all of a store");
    ExpectSame(Frame(batcher, second, [&] { batcher.Replay(first, {}, end); }), all);
    EXPECT_EQ(second.storeCount(), 2u);
    ExpectSame(Frame(batcher, third, [&] { batcher.Replay(second, large, end); }), row);
    EXPECT_EQ(third.storeCount(), 2u);
  }
  {
    SCOPED_TRACE("from one that uses a little of a store");
    const DrawRecording::Mark rowEnd = third.mark();
    ExpectSame(Frame(batcher, second, [&] { batcher.Replay(third, {}, rowEnd, {1, 1}); }), Moved(row, {1, 1}));
    EXPECT_EQ(second.storeCount(), 1u);
    ExpectSame(Frame(batcher, third, [&] { batcher.Replay(second, {}, rowEnd); }), Moved(row, {1, 1}));
  }
  {
    SCOPED_TRACE("from many recordings");
    std::vector<DrawRecording> many(20);
    const auto drawEach = [&](size_t i) { DrawRow(batcher, static_cast<float>(i * 4), static_cast<float>(i) / 20); };
    for (size_t i = 0; i < many.size(); ++i) Frame(batcher, many[i], [&] { drawEach(i); });
    const std::vector<Vertex> rows = Frame(batcher, third, [&] {
      for (size_t i = 0; i < many.size(); ++i) drawEach(i);
    });
    ExpectSame(Frame(batcher, first,
                     [&] {
                       for (const DrawRecording& each : many) batcher.Replay(each, {}, each.mark());
                     }),
               rows);
    EXPECT_EQ(first.storeCount(), 16u);
    many.clear();
    ExpectSame(Frame(batcher, second, [&] { batcher.Replay(first, {}, first.mark()); }), rows);
  }
}

}  // namespace
}  // namespace orvane
