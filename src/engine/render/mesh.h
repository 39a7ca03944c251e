#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/geometry.h"

namespace orvane::inline engine {

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// A shape of triangles that never changes. Make one and share it among its renderers.
class Mesh {
 public:
  /// The parts of the ready-made solids, which are their material slots.
  enum Part : uint8_t { kTop, kBevel, kSides, kPartCount };

  enum class Kind {
    /// Closed, so only its outside is drawn.
    Solid,
    /// Seen from both sides.
    Sheet,
    /// A sheet that lies on a surface. Several at one height are drawn in the order of the tree.
    Decal,
  };

  struct Point {
    Vec3 position;
    Vec3 normal;
    Vec2 uv{0};
    Part part = kTop;
  };
  using Triangle = std::array<uint32_t, 3>;

  /// An edge as one triangle has it, with that triangle's third point.
  struct EdgeSide {
    uint32_t triangle, from, to, opposite;
  };
  /// An edge that may show as an outline or a fold, and so needs smoothing.
  struct Edge {
    EdgeSide first{};
    std::optional<EdgeSide> second;
    /// The shading or the material changes across it.
    bool fold = false;
  };

  // Solids. Rest them on one another: where one cuts into another the seam is not smoothed.

  /// Around its origin.
  static MeshPtr Box(Vec3 size);
  /// With round corners and a bevelled top, whose middle is its origin.
  static MeshPtr Slab(Vec3 size, float cornerRadius = 0.1f, float bevel = 0.05f);
  /// A round slab.
  static MeshPtr Cylinder(float radius, float height, float bevel = 0);

  /// Upright around its origin, showing its texture to a camera that looks along +z.
  static MeshPtr Quad(Vec2 size);

  // Decals, lying flat around their origin. Their sizes are x and z.

  static MeshPtr Tile(Vec2 size);
  static MeshPtr Disc(float radius);
  /// The band lies inside the radius.
  static MeshPtr Ring(float radius, float width);
  /// The border of a rounded rectangle.
  static MeshPtr Frame(Vec2 size, float width, float cornerRadius = 0.1f);

  /// The normals of a triangle's points tell its outside; their order does not matter.
  Mesh(Kind kind, std::vector<Point> points, const std::vector<Triangle>& triangles);

  Kind kind;
  std::vector<Point> points;
  std::vector<Triangle> triangles;
  /// One for each triangle.
  std::vector<Vec3> faceNormals;
  std::vector<Edge> edges;
  Bounds bounds;

 private:
  void FindEdges();
};

}  // namespace orvane::inline engine
