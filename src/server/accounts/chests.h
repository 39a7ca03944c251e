#pragma once

#include <cstdint>
#include <vector>

#include "core/random.h"
#include "core/time.h"
#include "protocol/records/items.h"
#include "server/accounts/account.h"
#include "tables/data_table.h"

namespace orvane::server {

/// Puts a chest into a free slot and answers which; 0 if all are taken or the tables have no such chest.
uint8_t PlaceChest(Chests& chests, const tables::DataTable& tables, uint32_t chestId);

/// The whole seconds until the chest in the slot opens for free, were it unlocking from now on if it is not yet.
int32_t SecondsToWait(const Chests& chests, const tables::DataTable& tables, uint8_t slot, DateTime now);

/// The slot of the finest chest, sparing the one that is unlocking if there is another; 0 if there is no chest.
uint8_t FinestChestSlot(const Chests& chests, const tables::DataTable& tables);

/// The chest that a win at this rank drops, or 0.
uint32_t DrawChest(const tables::DataTable& tables, IRandomNumbers& random, uint32_t rankId);

/// What a chest holds, each item once.
std::vector<protocol::REWARD_ITEM> DrawChestContents(const tables::DataTable& tables, IRandomNumbers& random,
                                                     uint32_t chestId);

}  // namespace orvane::server
