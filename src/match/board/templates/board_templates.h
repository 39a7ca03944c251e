#pragma once

namespace orvane::match {

/// Registers the maps, the pieces that stand on them, the cage, the camera and the damage numbers.
void AddBoardTemplates();

}  // namespace orvane::match
