#pragma once

#include "engine/scene/routine.h"

namespace orvane::match {

/// Measures for three seconds how fast this machine draws the scene, and sets the graphics quality by that.
Routine InitializeFirstGraphicSetting();

}  // namespace orvane::match
