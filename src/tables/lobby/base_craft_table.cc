/*
 * Binds the crafting sheets to their containers and finds their rows by comparing fields such as
 * an id, a gacha code or a grade sum.
 */
#include "tables/lobby/base_craft_table.h"

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void BaseCraftTable::ListSheets(SheetList& sheets) {
  sheets.Add("BaseCraft", records_BaseCraft);
  sheets.Add("BaseCraftGachaTable", records_BaseCraftGachaTable);
  sheets.Add("BaseCraftGrade", records_BaseCraftGrade);
  sheets.Add("BaseCraftOption", records_BaseCraftOption);
  sheets.Add("BaseCraftBonus", records_BaseCraftBonus);
}

const BaseCraft* BaseCraftTable::FindBaseCraft(uint32_t id) const {
  return FindRow(records_BaseCraft, &BaseCraft::id, id);
}

// Many rows may share a code, so this returns the whole group rather than one row.
Rows<BaseCraftGachaTable> BaseCraftTable::FindRewardItemList(uint32_t gachaCode) const {
  return RowsWith(records_BaseCraftGachaTable, &BaseCraftGachaTable::gachaCode, gachaCode);
}

// Looks for the exact sum, not for the nearest grade below it.
const BaseCraftGrade* BaseCraftTable::FindCraftGradeData(int32_t gradeSum) const {
  return FindRow(records_BaseCraftGrade, &BaseCraftGrade::gradeSum, gradeSum);
}

// Both must match, as an option can have a row for each level.
const BaseCraftOption* BaseCraftTable::FindCraftOption(CraftOption option, int32_t level) const {
  return FindRow(records_BaseCraftOption, &BaseCraftOption::option, option, &BaseCraftOption::level, level);
}

}  // namespace orvane::tables
