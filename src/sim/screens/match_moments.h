#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <string_view>

#include "engine/render/bitmap.h"

namespace orvane::sim {

using PictureSink = std::function<void(std::string_view name, const Bitmap& picture)>;

/// Plays real matches, and takes a picture the first time that each thing worth seeing happens: a walk, a cut-in, a
/// monster battle and so on. Only those whose name contains the filter are waited for; one that never comes is an
/// error.
void PhotographMatchMoments(std::string_view filter, glm::ivec2 size, const PictureSink& save);

}  // namespace orvane::sim
