#pragma once

#include <filesystem>

#include "authoring/problem.h"

namespace orvane::authoring {

/// Turns a content folder into the files that the programs read, below `output`:
///   tables/     the table files, one by one, for the server and the tools
///   assets/     what the asset server hands out: the bundle and its index, for each platform
///   resources/  what the client has built in
/// Writes nothing when there are problems.
Problems BuildContent(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace orvane::authoring
