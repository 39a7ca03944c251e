#pragma once

#include "engine/scene/node.h"

namespace orvane::lobby {

/// The rule book's little board: a row of blocks from the player's fort to the enemy's, each marked with the part it
/// plays in the demonstration.
void BuildRuleBookMap(Node& root);

}  // namespace orvane::lobby
