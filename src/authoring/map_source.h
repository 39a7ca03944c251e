#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "authoring/content.h"

namespace orvane::authoring {

/// Turns the CSV of one board, a row for each block in ring order, into a map file.
std::string CompileMap(const Content& content, std::string_view csv, const std::string& file, Problems& problems);

/// The file of every map, by its resource path. "Maps/meadow" is made from maps/meadow.csv below `source`.
std::map<std::string, std::string> CompileMaps(const Content& content, const std::filesystem::path& source,
                                               Problems& problems);

}  // namespace orvane::authoring
