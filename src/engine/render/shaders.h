#pragma once

#include <string>

#include "engine/render/batcher.h"

namespace orvane::inline engine {

/// In pixels. How far decals and the fringes of edges are lifted clear of the surface that they lie on.
inline constexpr float kSurfaceLift = 4;

/// What the w of a vertex given in the world tells the vertex shader to do with it. A pushed point is the outer side of
/// an edge's fringe: it goes one pixel to the right or the left of the edge's line on the target, as seen from the
/// edge's other end, which its colour holds, and is clear.
enum WorldPlace : uint8_t { kPlaced, kLifted, kPushedLeft, kPushedRight };

/// The GLSL ES 3 sources. One vertex shader serves every program, and another every program of a batch in the world
/// but the flat one, which has one of its own.
std::string VertexShaderSource(Program program, bool inWorld);
std::string FragmentShaderSource(Program program);

}  // namespace orvane::inline engine
