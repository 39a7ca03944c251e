/*
 * Answers which cards a craft can give and what it costs. Crafts, prices and pools sit in separate
 * sheets joined by the craft's id, and RandomTypeList links a craft to its groups of cards.
 */
#include "tables/lobby/card_random_craft_table.h"

#include "core/lists.h"
#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void CardRandomCraftTable::ListSheets(SheetList& sheets) {
  sheets.Add("RandomCraftInfo", records_RandomCraftInfo);
  sheets.Add("PaidItemInfo", records_PaidItemInfo);
  sheets.Add("RandomTypeList", records_RandomTypeList);
  sheets.Add("RandomGroup", records_RandomGroup);
}

const RandomCraftInfo* CardRandomCraftTable::FindRandomCraftInfo(uint32_t id) const {
  return FindRow(records_RandomCraftInfo, &RandomCraftInfo::id, id);
}

const RandomCraftInfo* CardRandomCraftTable::FindRandomCraftInfo(CraftType type) const {
  return FindRow(records_RandomCraftInfo, &RandomCraftInfo::craftType, type);
}

// Matches the card alone, so for a card that stands in several groups the caller cannot choose
// which group's row comes back.
const RandomGroup* CardRandomCraftTable::FindRandomGroup(uint32_t cardId) const {
  return FindRow(records_RandomGroup, &RandomGroup::itemId, cardId);
}

// Joins in two steps, from craft to groups and from group to cards. A craft without groups never
// enters the loop and leaves the list empty.
std::vector<uint32_t> CardRandomCraftTable::GetCraftCardList(uint32_t craftId) const {
  Rows<RandomGroup> cards;
  for (const RandomTypeList* type : RowsWith(records_RandomTypeList, &RandomTypeList::id, craftId)) {
    AppendAll(cards, RowsWith(records_RandomGroup, &RandomGroup::randomGroup, type->randomGroup));
  }
  return ColumnOf(cards, &RandomGroup::itemId);
}

const PaidItemInfo* CardRandomCraftTable::GetPaidItemInfo(uint32_t craftId, int32_t craftCount) const {
  const Rows<PaidItemInfo> prices = RowsWith(records_PaidItemInfo, &PaidItemInfo::id, craftId);
  const PaidItemInfo* own = FindRow(prices, &PaidItemInfo::craftCnt, craftCount);
  // The fallback goes by position, not by the nearest count: with rows for 0, 1 and 5, a count of
  // 3 gets the row for 5, and so does 9.
  return own ? own : LastRow(prices);
}

}  // namespace orvane::tables
