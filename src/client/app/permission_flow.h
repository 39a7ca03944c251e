#pragma once

#include <string>

#include "engine/scene/routine.h"

namespace orvane::inline client {

/// Explains why the game needs a permission and asks for it, until it is granted. The only other way out is to quit.
Routine CheckAndroidPermission(std::string permission);

}  // namespace orvane::inline client
