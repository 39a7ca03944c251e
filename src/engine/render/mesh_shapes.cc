/*
 * Builds the points and triangles of solids, flat decals and an upright sheet. Apart from the
 * sheet, a shape starts as a rounded rectangle: ShapeBuilder lays copies of it at chosen insets
 * and heights, joins two into a band or fans one around its middle into a cap, and Finish moves
 * the result into a Mesh. Caps and bands add points of their own, so faces that meet at an edge
 * keep separate normals and parts.
 */
#include "engine/render/mesh.h"

namespace orvane::inline engine {
namespace {

constexpr int kCornerSteps = 3;
constexpr int kRoundCornerSteps = 10;

// A rounded rectangle in the x-z plane, from which solids and decals are swept.
struct Outline {
  Vec2 size;
  float radius;
  // At least 1, since AddContour divides by it.
  int steps;

  static Outline Circle(float radius) { return {Vec2(2 * radius), radius, kRoundCornerSteps}; }
};

// A copy of the outline, moved inwards and to a height. Its normals lean `outward` and `upward`.
struct Contour {
  float inset;
  float y;
  float outward;
  float upward;
};

// Collects the faces of a shape that is swept from an outline.
class ShapeBuilder {
 public:
  explicit ShapeBuilder(const Outline& outline) : m_outline(outline) {}

  // The fan covers the whole outline because a rounded rectangle is convex.
  void Cap(const Contour& contour, Mesh::Part part) {
    const uint32_t first = AddContour(contour, part);
    const auto center = static_cast<uint32_t>(m_points.size());
    m_points.push_back({{0, contour.y, 0}, {0, contour.upward, 0}, {0.5f, 0.5f}, part});
    for (uint32_t i = 0; i < count(); ++i) m_triangles.push_back({center, first + i, first + (i + 1) % count()});
  }

  // Both contours have equally many points in the same order, so point i of one faces point i of
  // the other.
  void Band(const Contour& from, const Contour& to, Mesh::Part part) {
    const uint32_t a = AddContour(from, part);
    const uint32_t b = AddContour(to, part);
    for (uint32_t i = 0; i < count(); ++i) {
      const uint32_t next = (i + 1) % count();
      m_triangles.push_back({a + i, a + next, b + next});
      m_triangles.push_back({a + i, b + next, b + i});
    }
  }

  // Moves the points out, so a builder serves for one mesh.
  MeshPtr Finish(Mesh::Kind kind) { return std::make_shared<Mesh>(kind, std::move(m_points), std::move(m_triangles)); }

 private:
  // Each corner keeps both ends of its arc: 3 steps give 4 * 4 = 16 points, 10 steps give 44.
  uint32_t count() const { return 4 * (m_outline.steps + 1); }

  uint32_t AddContour(const Contour& contour, Mesh::Part part) {
    // In the order of the quarter turns below: corner 0 takes 0 to 90 degrees, corner 1 takes 90
    // to 180.
    constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    const auto first = static_cast<uint32_t>(m_points.size());
    // An inset past the middle stops there, which also keeps the upper bound of the next clamp
    // from going negative.
    const Vec2 half = glm::max(m_outline.size / 2.0f - contour.inset, 0.0f);
    // Shrinks with the inset so that the arcs keep their centres: size 2, radius 0.5 and inset 0.1
    // give half 0.9 and radius 0.4, with the centre still at 0.5.
    const float radius = std::clamp(m_outline.radius - contour.inset, 0.0f, std::min(half.x, half.y));
    for (size_t corner = 0; corner < kCorners.size(); ++corner) {
      for (int step = 0; step <= m_outline.steps; ++step) {
        // With radius 0 and one step, a corner is two points in one place with normals 90 degrees
        // apart, which keeps the sides of a box flat.
        const float angle = (corner + static_cast<float>(step) / m_outline.steps) * kPi / 2;
        const Vec2 out(std::cos(angle), std::sin(angle));
        const Vec2 place = kCorners[corner] * (half - radius) + out * radius;
        m_points.push_back({{place.x, contour.y, place.y},
                            Normalized(Vec3(out.x * contour.outward, contour.upward, out.y * contour.outward)),
                            place / m_outline.size + 0.5f,
                            part});
      }
    }
    return first;
  }

  Outline m_outline;
  std::vector<Mesh::Point> m_points;
  std::vector<Mesh::Triangle> m_triangles;
};

MeshPtr SweepSolid(const Outline& outline, float top, float height, float bevel) {
  constexpr float kBevelLean = 0.5f;
  // A deeper bevel would end below the bottom.
  bevel = std::min(bevel, height);
  ShapeBuilder shape(outline);
  shape.Cap({bevel, top, 0, 1}, Mesh::kTop);
  shape.Band({bevel, top, kBevelLean, 1}, {0, top - bevel, kBevelLean, 1}, Mesh::kBevel);
  shape.Band({0, top - bevel, 1, 0}, {0, top - height, 1, 0}, Mesh::kSides);
  shape.Cap({0, top - height, 0, -1}, Mesh::kSides);
  return shape.Finish(Mesh::Kind::Solid);
}

MeshPtr SweepFilled(const Outline& outline) {
  ShapeBuilder shape(outline);
  shape.Cap({0, 0, 0, 1}, Mesh::kTop);
  return shape.Finish(Mesh::Kind::Decal);
}

MeshPtr SweepBorder(const Outline& outline, float width) {
  ShapeBuilder shape(outline);
  // A width beyond the radius collapses the inner contour to the middle and fills the shape.
  shape.Band({0, 0, 0, 1}, {width, 0, 0, 1}, Mesh::kTop);
  return shape.Finish(Mesh::Kind::Decal);
}

}  // namespace

MeshPtr Mesh::Box(Vec3 size) { return SweepSolid({{size.x, size.z}, 0, 1}, size.y / 2, size.y, 0); }

MeshPtr Mesh::Slab(Vec3 size, float cornerRadius, float bevel) {
  return SweepSolid({{size.x, size.z}, cornerRadius, kCornerSteps}, 0, size.y, bevel);
}

MeshPtr Mesh::Cylinder(float radius, float height, float bevel) {
  return SweepSolid(Outline::Circle(radius), 0, height, bevel);
}

MeshPtr Mesh::Quad(Vec2 size) {
  std::vector<Point> corners;
  for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
    corners.push_back({{(uv - 0.5f) * size, 0}, -kForward, uv});
  return std::make_shared<Mesh>(Kind::Sheet, std::move(corners), std::vector<Triangle>{{0, 1, 2}, {0, 2, 3}});
}

MeshPtr Mesh::Tile(Vec2 size) { return SweepFilled({size, 0, 1}); }

MeshPtr Mesh::Disc(float radius) { return SweepFilled(Outline::Circle(radius)); }

MeshPtr Mesh::Ring(float radius, float width) { return SweepBorder(Outline::Circle(radius), width); }

MeshPtr Mesh::Frame(Vec2 size, float width, float cornerRadius) {
  return SweepBorder({size, cornerRadius, kCornerSteps}, width);
}

}  // namespace orvane::inline engine
