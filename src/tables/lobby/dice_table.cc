/*
 * Looks up dice skins by id, lists their ids and picks one at random.
 */
#include "tables/lobby/dice_table.h"

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void DiceTable::ListSheets(SheetList& sheets) { sheets.Add("DiceSkin", records_DiceSkin); }

const DiceSkin* DiceTable::FindDiceSkin(uint32_t id) const { return records_DiceSkin.Find(id); }

std::vector<uint32_t> DiceTable::GetSkinIDs() const { return ColumnOf(AllRows(records_DiceSkin), &DiceSkin::id); }

// The caller supplies the random source, so the table keeps no random state of its own.
const DiceSkin* DiceTable::GetRandomSkin(IRandomNumbers& random) const {
  return PickRow(AllRows(records_DiceSkin), random);
}

}  // namespace orvane::tables
