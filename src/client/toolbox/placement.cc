/*
 * Independent helpers for placing nodes, copying a camera's view and doing vector maths.
 */
#include "client/toolbox/placement.h"

#include "core/numbers.h"

namespace orvane::inline client {
namespace {

// Adds 1 to just those components that equal zero: (2, 0, 4) becomes (2, 1, 4).
Vec3 ZerosAsOnes(Vec3 v) { return v + Vec3(glm::equal(v, kZero3)); }

// Each pass blends neighbours into one point fewer, until the first holds the result. It
// overwrites `points`, hence the copy, and needs at least one, as `size() - 1` would wrap around.
Vec3 BezierPoint(std::vector<Vec3> points, float t) {
  for (size_t pass = points.size() - 1; pass > 0; --pass) {
    for (size_t k = 0; k < pass; ++k) points[k] = Mix(points[k], points[k + 1], t);
  }
  return points.front();
}

}  // namespace

Node* GetOrCreateChildTm(Node& parent, std::string_view name) {
  if (Node* child = parent.FindChild(name)) return child;
  Node* child = Node::Create(std::string(name));
  child->SetParent(parent, Keep::kWorld);
  return child;
}

void CopyCamera(const Camera& src, Camera& dest) {
  const float depth = dest.depth;
  dest.settings() = src.settings();
  dest.depth = depth;
  dest.node()->SetPosition(src.node()->position());
  dest.node()->SetRotation(src.node()->rotation());
}

Vec3 MultipleVector(Vec3 target, Vec3 v) { return target * ZerosAsOnes(v); }

Vec3 DivideVector(Vec3 target, Vec3 v) { return target / ZerosAsOnes(v); }

std::vector<Vec3> MakeSmoothCurve(std::span<const Vec3> points, float smoothness) {
  // 3 points at smoothness 2 give 6 samples, with `t` running 0, 0.2 and so on to 1.
  std::vector<Vec3> curve(points.size() * RoundHalfEven(std::max(smoothness, 1.0f)));
  for (size_t i = 0; i < curve.size(); ++i) {
    const float t = InverseLerp(0, static_cast<float>(curve.size() - 1), static_cast<float>(i));
    curve[i] = BezierPoint({points.begin(), points.end()}, t);
  }
  return curve;
}

}  // namespace orvane::inline client
