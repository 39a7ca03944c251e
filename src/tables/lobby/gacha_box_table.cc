/*
 * Searches the chest sheets by chest or by item. Lookups that return one row suit a chest's own
 * data, while rewards and selections come back as lists because a chest can have several.
 */
#include "tables/lobby/gacha_box_table.h"

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {
namespace {

constexpr int32_t kOpenEndedEffectGrade = 4;

}  // namespace

void GachaBoxTable::ListSheets(SheetList& sheets) {
  sheets.Add("BoxList", records_BoxList);
  sheets.Add("BoxDropTable", records_BoxDropTable);
  sheets.Add("BoxRewardTable", records_BoxRewardTable);
  sheets.Add("GachaTable", records_GachaTable);
  sheets.Add("GachaEffect", records_GachaEffect);
  sheets.Add("SelectionTable", records_SelectionTable);
}

const BoxList* GachaBoxTable::FindBoxInfo(uint32_t boxId) const {
  return FindRow(records_BoxList, &BoxList::boxId, boxId);
}

// Does not take a rank, although each row belongs to one. For a chest that drops at several ranks,
// this says that it drops, not how likely it is at a given rank.
const BoxDropTable* GachaBoxTable::FindBoxDropInfo(uint32_t boxId) const {
  return FindRow(records_BoxDropTable, &BoxDropTable::boxId, boxId);
}

Rows<BoxRewardTable> GachaBoxTable::FindBoxRewardInfo(uint32_t boxId) const {
  return RowsWith(records_BoxRewardTable, &BoxRewardTable::boxId, boxId);
}

// Searches by item and ignores the pool, so min, max and rate come from whichever matching row is
// found.
const GachaTable* GachaBoxTable::FindGachaTable(uint32_t itemId) const {
  return FindRow(records_GachaTable, &GachaTable::itemId, itemId);
}

const GachaEffect* GachaBoxTable::FindGachaEffect(gachaEffectType type, int32_t amount) const {
  return FindRowIf(records_GachaEffect, [&](const GachaEffect& effect) {
    if (amount > effect.valueMax) return effect.effectGrade == kOpenEndedEffectGrade;
    return effect.itemType == type && effect.valueMin <= amount;
  });
}

Rows<SelectionTable> GachaBoxTable::FindSelectTableList(uint32_t boxId) const {
  return RowsWith(records_SelectionTable, &SelectionTable::boxId, boxId);
}

}  // namespace orvane::tables
