#pragma once

#include <cstdint>

#include "server/game/operations.h"

namespace orvane::server {

/// The event-mode tickets that the account holds.
int32_t EventTicketsOf(const Call& call);

}  // namespace orvane::server
