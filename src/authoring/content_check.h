#pragma once

#include <filesystem>

#include "authoring/content.h"

namespace orvane::authoring {

/// Everything that is wrong with the sheets. At run time most of it would pass in silence.
Problems CheckSheets(const Content& content);

/// The same for a whole content folder.
Problems CheckContent(const std::filesystem::path& source);

}  // namespace orvane::authoring
