#pragma once

#include "engine/scene/color.h"
#include "engine/scene/node.h"

namespace orvane::lobby {

/// The grass that the blocks lie on, and a block where nothing happens, in the rule book's pictures of a board.
inline constexpr Color kRuleBookLawn = Color::Hex(0x437f5c);
inline constexpr Color kRuleBookRoad = Color::Hex(0xcdb48a);

/// The rule book's little board: a row of blocks from the player's fort to the enemy's, each marked with the part it
/// plays in the demonstration.
void BuildRuleBookMap(Node& root);

}  // namespace orvane::lobby
