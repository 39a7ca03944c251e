/*
 * Fills an account's chest slots and draws what chests give. `DrawChest` picks a chest for a rank,
 * `PlaceChest` puts one into a slot, `SecondsToWait` and `FinestChestSlot` read the slots, and
 * `DrawChestContents` rolls the rewards. Starting an unlock, emptying a slot and paying out the
 * rewards are not done here.
 */
#include "server/accounts/chests.h"

#include <algorithm>
#include <utility>

#include "server/accounts/catalog.h"
#include "server/draws.h"
#include "tables/lobby/gacha_box_table.h"

namespace orvane::server {
namespace {

// A stored chest that has left the content counts as an empty one, so that its slot can be freed.
const tables::BoxList& ChestRow(const tables::DataTable& tables, uint32_t chestId) {
  // Static, because the function returns a reference that must outlive the call.
  static const tables::BoxList kEmptyChest{};
  const tables::BoxList* row = tables.gachaBoxTable().FindBoxInfo(chestId);
  return row ? *row : kEmptyChest;
}

uint8_t FreeSlot(const Chests& chests, uint8_t slotCount) {
  // The client takes an unlock for running until a chest is opened from its slot by hand, so the next one inherits it.
  if (chests.unlockSlot != 0 && !chests.bySlot.contains(chests.unlockSlot)) return chests.unlockSlot;
  // The counter is an int so that the loop also ends with 255 slots, where a uint8_t would wrap to
  // 0.
  for (int slot = 1; slot <= slotCount; ++slot) {
    if (!chests.bySlot.contains(static_cast<uint8_t>(slot))) return static_cast<uint8_t>(slot);
  }
  return 0;
}

// Draws twice by rate: first one of the chest's pools, then an item of that pool's group, which is
// matched by the enum's name as text.
protocol::REWARD_ITEM DrawReward(const tables::GachaBoxTable& table, IRandomNumbers& random, uint32_t chestId) {
  const auto* pool = DrawByRate(random, table.records_BoxRewardTable, [&](auto& row) { return row.boxId == chestId; });
  if (!pool) return {};

  const std::string code = EnumName(pool->gachaCode);
  const auto* item = DrawByRate(random, table.records_GachaTable, [&](auto& row) { return row.gachaCode == code; });
  if (!item) return {};

  const int32_t lots = DrawBetween(random, pool->min, pool->max);
  // The item's amount is drawn once and multiplied: 2 lots of 15 make 30, without a new draw for
  // the second lot.
  return {item->itemId, lots * DrawBetween(random, item->min, item->max)};
}

}  // namespace

uint8_t PlaceChest(Chests& chests, const tables::DataTable& tables, uint32_t chestId) {
  // Comes before the search for a slot, so that an unknown chest does not take one up.
  if (!tables.gachaBoxTable().FindBoxInfo(chestId)) return 0;

  const uint8_t slot = FreeSlot(chests, ChestSlotCount(tables));
  if (slot != 0) chests.bySlot[slot] = chestId;
  return slot;
}

int32_t SecondsToWait(const Chests& chests, const tables::DataTable& tables, uint8_t slot, DateTime now) {
  // A chest that is not unlocking has its full delay ahead. The slot must hold a chest, since `at`
  // throws for a missing key.
  if (slot != chests.unlockSlot) return ChestRow(tables, chests.bySlot.at(slot)).openDelay;
  return std::max(0, ToInt((DateTime{chests.unlockTime} - now).TotalSeconds()));
}

uint8_t FinestChestSlot(const Chests& chests, const tables::DataTable& tables) {
  const auto finest = std::ranges::max_element(chests.bySlot, {}, [&](const auto& chest) {
    // False sorts before true, so a waiting chest of grade 1 beats an unlocking one of grade 5.
    // The grade decides among the waiting ones.
    return std::pair(chest.first != chests.unlockSlot, ChestRow(tables, chest.second).gachaGrade);
  });
  return finest == chests.bySlot.end() ? 0 : finest->first;
}

uint32_t DrawChest(const tables::DataTable& tables, IRandomNumbers& random, uint32_t rankId) {
  const auto& drops = tables.gachaBoxTable().records_BoxDropTable;
  const auto* drop = DrawByRate(random, drops, [&](auto& row) { return row.rankId == rankId; });
  return drop ? drop->boxId : 0;
}

std::vector<protocol::REWARD_ITEM> DrawChestContents(const tables::DataTable& tables, IRandomNumbers& random,
                                                     uint32_t chestId) {
  std::vector<protocol::REWARD_ITEM> contents;
  // `gachaCount` counts draws, not different items: draws of 2 of item 7, 1 of item 9 and 3 of
  // item 7 come out as 5 and 1. A draw that finds nothing still uses up its turn.
  for (int32_t left = ChestRow(tables, chestId).gachaCount; left > 0; --left) {
    const protocol::REWARD_ITEM reward = DrawReward(tables.gachaBoxTable(), random, chestId);
    if (auto* same = FindIf(contents, [&](auto& item) { return item.itemId == reward.itemId; })) {
      same->stack += reward.stack;
    } else if (reward.stack > 0) {
      contents.push_back(reward);
    }
  }
  return contents;
}

}  // namespace orvane::server
