#pragma once

#include "sim/world/world.h"

namespace orvane::sim {

/// Takes two logged-in clients through ranked matching, as the lobby would, until each has its room filled and its
/// relay ready to start. Throws when a step is refused or never answered.
void PairForRankedMatch(World& world, Client& first, Client& second);

}  // namespace orvane::sim
