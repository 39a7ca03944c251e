#pragma once

#include "protocol/records/collection.h"
#include "server/accounts/account.h"
#include "server/game/operations.h"

namespace orvane::server {

/// The workshop of a fort as the collection describes it, with three heroes (or zeros) and three option levels.
protocol::CRAFT_INFO WorkshopInfo(const Account& account, uint32_t fortId);

/// Raises a fort a grade for its pieces and gold.
protocol::SC_UPGRADE_UNIT UpgradeFort(Call& call, const protocol::CS_TARGET_ITEM& request);

}  // namespace orvane::server
