/*
 * Lays geometry over the whole target directly in clip space, from -1 to 1 on both axes, so no
 * camera places it. The grid asks for colours only at its vertices, and the triangles blend
 * between them; the quad has one colour throughout.
 */
#include "engine/render/screen_grid.h"

namespace orvane::inline engine {

void AddScreenGrid(Batcher& batcher, const BatchState& state, const std::function<Color(Vec2)>& colorAt) {
  const ScreenGrid grid = MakeScreenGrid(colorAt);
  batcher.AddTriangles(state, grid.vertices, grid.indices);
}

ScreenGrid MakeScreenGrid(const std::function<Color(Vec2)>& colorAt) {
  constexpr uint32_t kColumns = 20, kRows = 12;
  ScreenGrid grid;
  std::vector<Vertex>& vertices = grid.vertices;
  std::vector<uint32_t>& indices = grid.indices;
  vertices.reserve((kColumns + 1) * (kRows + 1));
  indices.reserve(kColumns * kRows * 6);
  for (uint32_t row = 0; row <= kRows; ++row) {
    for (uint32_t column = 0; column <= kColumns; ++column) {
      const Vec2 fraction = Vec2(column, row) / Vec2(kColumns, kRows);
      const auto here = static_cast<uint32_t>(vertices.size());
      vertices.push_back({.position = {fraction * 2.0f - 1.0f, 0, 1},
                          .uv = {fraction, 0, 0},
                          .color = Premultiplied(colorAt(fraction))});
      // Each vertex beyond the first row and column closes the cell to its lower left. With 21
      // vertices to a row, vertex 22 has 1 below it and gives triangles 0, 1, 22 and 0, 22, 21.
      if (row == 0 || column == 0) continue;
      const uint32_t below = here - kColumns - 1;
      indices.insert(indices.end(), {below - 1, below, here, below - 1, here, here - 1});
    }
  }
  return grid;
}

// The colour goes in as given, so unlike the grid's it isn't premultiplied here.
void AddScreenQuad(Batcher& batcher, const BatchState& state, Color color, Vec4 extra) {
  const auto corner = [&](Vec2 fraction) {
    return Vertex{.position = {fraction * 2.0f - 1.0f, 0, 1}, .uv = {fraction, 0, 0}, .color = color, .extra = extra};
  };
  batcher.AddConvex(state, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

}  // namespace orvane::inline engine
