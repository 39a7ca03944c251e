/*
 * Returns a hero's pass in two parts, the shop entry as a single row and the rewards as a list,
 * both searched by hero id.
 */
#include "tables/lobby/hero_pass_table.h"

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void HeroPassTable::ListSheets(SheetList& sheets) {
  sheets.Add("PremiumPassInfo", records_PremiumPassInfo);
  sheets.Add("PremiumPassList", records_PremiumPassList);
}

Rows<PremiumPassList> HeroPassTable::GetPremiumPassLists(uint32_t heroId) const {
  return RowsWith(records_PremiumPassList, &PremiumPassList::heroId, heroId);
}

// One row is enough here because heroId is the key of this sheet.
const PremiumPassInfo* HeroPassTable::GetPremiumPassInfo(uint32_t heroId) const {
  return FindRow(records_PremiumPassInfo, &PremiumPassInfo::heroId, heroId);
}

}  // namespace orvane::tables
