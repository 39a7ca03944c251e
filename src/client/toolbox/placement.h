#pragma once

#include <span>
#include <vector>

#include "engine/render/camera.h"

namespace orvane::inline client {

/// The child at that name or path; failing that a new one, at the world's origin.
Node* GetOrCreateChildTm(Node& parent, std::string_view name);

/// Makes `dest` see what `src` sees, but keeps its place in the drawing order.
void CopyCamera(const Camera& src, Camera& dest);

/// By components, where a zero in `v` counts as 1.
Vec3 MultipleVector(Vec3 target, Vec3 v);
Vec3 DivideVector(Vec3 target, Vec3 v);

/// The Bezier curve of the control points, as `smoothness` points for each of them.
std::vector<Vec3> MakeSmoothCurve(std::span<const Vec3> points, float smoothness);

}  // namespace orvane::inline client
