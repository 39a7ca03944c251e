#pragma once

#include <cstdint>

#include "sim/economy/trader.h"

namespace orvane::sim {

/// Whether an accept of the request that `from` has sent to `account` must be served, must be refused, or may be
/// either, as the account stands when the accept is sent. `mayReload` says whether a cut or a restart may make the
/// client load its lists again before it sends the accept again.
Intent FriendAcceptIntent(const server::Account& account, uint64_t from, bool mayReload);

}  // namespace orvane::sim
