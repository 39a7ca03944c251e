#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/font_library.h"

namespace orvane {
namespace {

constexpr Vec2 kTarget{600, 100};
constexpr Color kWhiteText{1, 1, 1, 1};
constexpr Color kRedText{1, 0.2f, 0.2f, 1};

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

bool SameVertices(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
  return std::ranges::equal(a, b, [](const Vertex& x, const Vertex& y) {
    return x.position == y.position && x.uv == y.uv && x.color == y.color && x.second == y.second && x.extra == y.extra;
  });
}

/// The glyphs of a line, each of its own size and colour.
std::vector<PlacedGlyph> Line(const char* text, const std::vector<float>& sizes, const std::vector<Color>& colors) {
  std::vector<PlacedGlyph> glyphs;
  float pen = 10;
  for (const ShapedGlyph& shaped : ShapeText(text)->glyphs) {
    const size_t i = glyphs.size();
    const float size = sizes[i % sizes.size()];
    glyphs.push_back(
        {shaped.id, {pen + shaped.offsetX * size, 40 + shaped.offsetY * size}, size, colors[i % colors.size()]});
    pen += shaped.advance * size;
  }
  return glyphs;
}

// A text works out what its glyphs share once for each run of them; each glyph must still come out as it would if it
// were drawn alone, whatever the glyphs before it were.
TEST(DrawList, EachGlyphOfATextComesOutAsItWouldAlone) {
  const struct {
    const char* name;
    std::vector<float> sizes;
    std::vector<Color> colors;
    float scale = 1;
    bool resizing = false;
  } kTexts[] = {
      {"one size and colour", {14}, {kWhiteText}},
      {"colours by turns", {14}, {kWhiteText, kRedText, kRedText}},
      {"sizes by turns", {14, 14, 22.5f}, {kWhiteText}},
      {"both by turns", {12, 30}, {kRedText, kWhiteText, kWhiteText}},
      {"translucent", {14}, {kWhiteText.WithAlpha(0.5f), kWhiteText}},
      {"scaled", {14, 18}, {kWhiteText, kRedText}, 1.37f},
      {"resizing", {14, 18}, {kWhiteText, kRedText}, 1.37f, true},
      {"large", {60, 61}, {kWhiteText}},
  };
  const Paint paint{.tint = {1, 1, 0.8f, 0.9f}, .grey = 0.3f};
  for (const auto& text : kTexts) {
    SCOPED_TRACE(text.name);
    const std::vector<PlacedGlyph> glyphs = Line("Wavy quilt", text.sizes, text.colors);
    const auto draw = [&](Batcher& batcher, std::span<const PlacedGlyph> some) {
      DrawList list(batcher, PixelsToClip(), false);
      list.resizing = text.resizing;
      list.SetTransform(glm::scale(Mat4(1), Vec3(text.scale)));
      list.DrawGlyphs(some, {}, paint);
    };
    TextureCache textures;
    Batcher together(textures);
    together.Reset(kTarget);
    draw(together, glyphs);
    Batcher alone(textures);
    alone.Reset(kTarget);
    for (const PlacedGlyph& glyph : glyphs) draw(alone, std::span(&glyph, 1));

    const std::vector<Vertex> drawn = VerticesOf(together);
    EXPECT_EQ(drawn.size(), 4 * glyphs.size() - 4) << "all but the space";
    EXPECT_TRUE(SameVertices(drawn, VerticesOf(alone)));
  }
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
