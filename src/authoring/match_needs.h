#pragma once

#include "authoring/content.h"

namespace orvane::authoring {

/// Finds the rows that a match looks up by several values at once, which no single column can declare: skins, prizes,
/// grades, time limits and the like.
void CheckMatchNeeds(const Content& content, Problems& problems);

}  // namespace orvane::authoring
