#pragma once

#include "protocol/records/collection.h"
#include "server/accounts/account.h"

namespace orvane::server {

/// The workshop of a fort as the collection describes it, with three heroes (or zeros) and three option levels.
protocol::CRAFT_INFO WorkshopInfo(const Account& account, uint32_t fortId);

}  // namespace orvane::server
