#include "engine/render/mesh.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

struct EdgeCounts {
  size_t folds = 0;
  size_t outlines = 0;
};

EdgeCounts CountEdges(const Mesh& mesh) {
  EdgeCounts counts;
  for (const Mesh::Edge& edge : mesh.edges) {
    if (edge.second && edge.fold) ++counts.folds;
    if (!edge.second) ++counts.outlines;
  }
  return counts;
}

// The corners of a box are separate points on each of its faces, each with the face's normal, so its edges are only
// found where points of different faces are taken for one corner; a face's diagonal is flat and needs no smoothing.
TEST(MeshTest, EdgesJoinTheCornersThatFacesShareAndLeaveFlatSeamsOut) {
  struct Case {
    const char* name;
    MeshPtr mesh;
    size_t edges, folds, outlines;
  };
  const Case cases[] = {
      {"box", Mesh::Box({1, 2, 3}), 12, 12, 0},
      {"box far from the origin's scale", Mesh::Box({0.01f, 40, 7}), 12, 12, 0},
      {"tile", Mesh::Tile({2, 1}), 4, 0, 4},
      {"frame", Mesh::Frame({2, 2}, 0.1f, 0), 8, 0, 8},
  };
  for (const Case& each : cases) {
    const EdgeCounts counts = CountEdges(*each.mesh);
    EXPECT_EQ(each.mesh->edges.size(), each.edges) << each.name;
    EXPECT_EQ(counts.folds, each.folds) << each.name;
    EXPECT_EQ(counts.outlines, each.outlines) << each.name;
  }
}

}  // namespace
}  // namespace orvane
