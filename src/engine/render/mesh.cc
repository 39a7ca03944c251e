/*
 * Builds a mesh's derived data once, in its constructor: usable triangles, outward face normals,
 * bounds, and the edges worth smoothing. `FindEdges` comes last because it reads the triangles and
 * normals kept before it.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace orvane::inline engine {
namespace {

// Points of different triangles are the same corner when they round to the same place.
using WeldKey = std::array<long, 3>;
WeldKey WeldKeyOf(Vec3 position) {
  constexpr float kSteps = 4096;
  // A step is 1/4096 of a unit: 0.1 and 0.1001 both round to 410 and weld.
  return {std::lround(position.x * kSteps), std::lround(position.y * kSteps), std::lround(position.z * kSteps)};
}

// For unit vectors this allows an angle of about 0.8 degrees.
bool PointSameWay(Vec3 a, Vec3 b) { return Dot(a, b) > 0.9999f; }

}  // namespace

Mesh::Mesh(Kind kind, std::vector<Point> newPoints, const std::vector<Triangle>& newTriangles)
    : kind(kind), points(std::move(newPoints)) {
  for (const Triangle& triangle : newTriangles) {
    const Point &a = points.at(triangle[0]), &b = points.at(triangle[1]), &c = points.at(triangle[2]);
    const Vec3 normal = Normalized(Cross(Normalized(b.position - a.position), Normalized(c.position - a.position)));
    // A triangle without area has no normal. It is left out of both lists, which must stay
    // parallel.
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
  // Rounding every corner once and naming each place by a number makes an edge two numbers to look up.
  std::vector<WeldKey> keys;
  keys.reserve(points.size());
  for (const Point& point : points) keys.push_back(WeldKeyOf(point.position));
  std::vector<uint32_t> byPlace(points.size());
  std::iota(byPlace.begin(), byPlace.end(), 0u);
  std::ranges::sort(byPlace, [&](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
  std::vector<uint32_t> places(points.size());
  for (size_t i = 0, place = 0; i < byPlace.size(); ++i) {
    // Equal keys are neighbours after sorting, so the number rises only where the key changes:
    // keys A, A, B become places 0, 0, 1.
    if (i > 0 && keys[byPlace[i - 1]] < keys[byPlace[i]]) ++place;
    places[byPlace[i]] = static_cast<uint32_t>(place);
  }

  std::unordered_map<uint64_t, size_t> byEnds;
  byEnds.reserve(triangles.size() * 3);
  // In a closed mesh two triangles share each edge: the 12 of a box make 18.
  edges.reserve(triangles.size() * 3 / 2);
  for (uint32_t index = 0; index < triangles.size(); ++index) {
    const Triangle& corners = triangles[index];
    for (size_t i = 0; i < 3; ++i) {
      EdgeSide side{index, corners[i], corners[(i + 1) % 3], corners[(i + 2) % 3]};
      // Neighbours often run along an edge in opposite directions. Ordering the ends gives both
      // the same lookup key, and makes `from` the same corner when the normals are compared below.
      if (keys[side.to] < keys[side.from]) std::swap(side.from, side.to);
      const uint64_t ends = (uint64_t{places[side.from]} << 32) | places[side.to];
      const auto [known, isNew] = byEnds.try_emplace(ends, edges.size());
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
  // Drops the diagonal of a flat quad, whose two faces point the same way. Edges with one
  // triangle, folds and bends between faces stay.
  std::erase_if(edges, [this](const Edge& edge) {
    return edge.second && !edge.fold &&
           PointSameWay(faceNormals[edge.first.triangle], faceNormals[edge.second->triangle]);
  });
  edges.shrink_to_fit();
}

}  // namespace orvane::inline engine
