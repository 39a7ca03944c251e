#pragma once

#include <string>

#include "engine/render/batcher.h"

namespace orvane::inline engine {

/// The GLSL ES 3 sources. One vertex shader serves every program.
std::string VertexShaderSource();
std::string FragmentShaderSource(Program program);

}  // namespace orvane::inline engine
