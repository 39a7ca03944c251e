#pragma once

#include "server/game/operations.h"

namespace orvane::server {

/// For a player who turns up outside a ranked match that has no result yet: it is lost, and the opponent waits no
/// longer.
void ForfeitPlayedMatch(Call& call);

}  // namespace orvane::server
