#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace orvane::inline engine::ui {

/// Where all that `node` and the active nodes below it draw lies, in the node's coordinates, every rectangle that the
/// pointer can find included. None where it cannot be told: for a node without a box, for particles, which fly where
/// they will, and for a child turned or moved out of its parent's plane. The node keeps it until something changes.
std::optional<Rect> ReachOf(const Node& node);

}  // namespace orvane::inline engine::ui
