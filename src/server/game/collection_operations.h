#pragma once

#include "server/game/operations.h"

namespace orvane::server {

/// Makes these the account's current hero, skin and fort. Refuses any that it does not own.
void ChooseLineUp(Call& call, uint32_t heroId, uint32_t skinId, uint32_t fortId);

}  // namespace orvane::server
