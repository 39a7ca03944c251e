/*
 * Finds treasures by id and draws one for a block, first settling on the nearest level at or below
 * the asked one and then choosing evenly among the items of that level.
 */
#include "tables/match/item_data_table.h"

#include <algorithm>

#include "core/lists.h"
#include "core/random.h"
#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void ItemDataTable::ListSheets(SheetList& sheets) { sheets.Add("ItemData", records_ItemData); }

const ItemData* ItemDataTable::FindItem(uint32_t id) const { return records_ItemData.Find(id); }

const ItemData* ItemDataTable::GetRandomBlockItem(uint32_t level, IRandomNumbers& random) const {
  uint32_t nearest = 0;
  for (const ItemData& item : records_ItemData) {
    if (item.blockLevel <= level) nearest = std::max(nearest, item.blockLevel);
  }
  // Rows of level 0 cannot raise `nearest`, so 0 means that nothing qualifies. Leaving here also
  // keeps the division below away from zero and uses no random number.
  if (nearest == 0) return nullptr;

  // Each item takes as many places in the draw as its level.
  const Rows<ItemData> items = RowsWith(records_ItemData, &ItemData::blockLevel, nearest);
  // Three items of level 2 give places 0 to 5, and places 4 and 5 both lead to index 2.
  const auto place = static_cast<uint32_t>(random.GetRandomNumber(0, static_cast<int32_t>(items.size() * nearest)));
  return ValueAt(items, place / nearest);
}

}  // namespace orvane::tables
