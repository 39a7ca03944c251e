#include "engine/render/mesh.h"

#include <map>

namespace orvane::inline engine {
namespace {

// Points of different triangles are the same corner when they round to the same place.
using WeldKey = std::array<long, 3>;
WeldKey WeldKeyOf(Vec3 position) {
  constexpr float kSteps = 4096;
  return {std::lround(position.x * kSteps), std::lround(position.y * kSteps), std::lround(position.z * kSteps)};
}

bool PointSameWay(Vec3 a, Vec3 b) { return Dot(a, b) > 0.9999f; }

}  // namespace

Mesh::Mesh(Kind kind, std::vector<Point> newPoints, const std::vector<Triangle>& newTriangles)
    : kind(kind), points(std::move(newPoints)) {
  for (const Triangle& triangle : newTriangles) {
    const Point &a = points.at(triangle[0]), &b = points.at(triangle[1]), &c = points.at(triangle[2]);
    const Vec3 normal = Normalized(Cross(Normalized(b.position - a.position), Normalized(c.position - a.position)));
    if (normal == kZero3) continue;
    triangles.push_back(triangle);
    faceNormals.push_back(Dot(normal, a.normal + b.normal + c.normal) < 0 ? -normal : normal);
  }
  Vec3 min = points.empty() ? kZero3 : points.front().position, max = min;
  for (const Point& point : points) {
    min = glm::min(min, point.position);
    max = glm::max(max, point.position);
  }
  bounds = {(min + max) / 2.0f, (max - min) / 2.0f};
  FindEdges();
}

void Mesh::FindEdges() {
  std::map<std::pair<WeldKey, WeldKey>, size_t> byEnds;
  for (uint32_t index = 0; index < triangles.size(); ++index) {
    const Triangle& corners = triangles[index];
    for (size_t i = 0; i < 3; ++i) {
      EdgeSide side{index, corners[i], corners[(i + 1) % 3], corners[(i + 2) % 3]};
      const auto keyOf = [this](uint32_t point) { return WeldKeyOf(points[point].position); };
      if (keyOf(side.to) < keyOf(side.from)) std::swap(side.from, side.to);
      const auto [known, isNew] = byEnds.try_emplace({keyOf(side.from), keyOf(side.to)}, edges.size());
      if (isNew) {
        edges.push_back({side});
        continue;
      }
      Edge& edge = edges[known->second];
      const Point &mine = points[side.from], &theirs = points[edge.first.from];
      edge.second = side;
      edge.fold = mine.part != theirs.part || !PointSameWay(mine.normal, theirs.normal);
    }
  }
  std::erase_if(edges, [this](const Edge& edge) {
    return edge.second && !edge.fold &&
           PointSameWay(faceNormals[edge.first.triangle], faceNormals[edge.second->triangle]);
  });
}

}  // namespace orvane::inline engine
