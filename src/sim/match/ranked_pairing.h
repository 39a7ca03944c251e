#pragma once

#include <array>
#include <optional>

#include "client/app/scene_type.h"
#include "sim/world/world.h"

namespace orvane::sim {

/// Takes two logged-in clients through ranked matching, as the lobby would, until each has its room filled and its
/// relay ready to start. Throws when a step is refused or never answered.
void PairForRankedMatch(World& world, Client& first, Client& second);

/// Pairs them and lets scripted players play the match through the servers until both clients have left it: each
/// has reported its result, which the server keeps as a record of both players. Gives the scene each client went on
/// to. Throws when the match is stuck.
std::array<std::optional<SceneType>, 2> PlayRankedMatch(World& world, Client& first, Client& second, uint32_t seed);

}  // namespace orvane::sim
