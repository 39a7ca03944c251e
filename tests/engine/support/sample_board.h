#pragma once

#include "engine/render/camera.h"

namespace orvane::test {

/// Builds a lit board with something of everything that a camera can draw, and gives that camera.
Camera* BuildSampleBoard();

}  // namespace orvane::test
