/*
 * Looks up what a block can be, by ID, by type, by type and level, or by category. The search by
 * ID uses the map's key, and the others compare columns. Results point to the table's own records.
 */
#include "tables/match/block_property_table.h"

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void BlockPropertyTable::ListSheets(SheetList& sheets) { sheets.Add("BlockProperty", records_BlockProperty); }

const BlockProperty* BlockPropertyTable::FindPropertyByID(uint32_t id) const { return records_BlockProperty.Find(id); }

Rows<BlockProperty> BlockPropertyTable::FindPropertiesByType(BlockType type) const {
  return RowsWith(records_BlockProperty, &BlockProperty::block, type);
}

const BlockProperty* BlockPropertyTable::FindPropertyByTypeAndLevel(BlockType type, uint32_t level) const {
  return FindRow(records_BlockProperty, &BlockProperty::block, type, &BlockProperty::level, level);
}

BlockType BlockPropertyTable::FindBlockTypeWithCaregoryID(uint32_t categoryID) const {
  const BlockProperty* property = FindRow(records_BlockProperty, &BlockProperty::categoryId, categoryID);
  // Callers cannot tell this fallback from a category that really belongs to a base camp.
  return property ? property->block : BlockType::BaseCamp;
}

}  // namespace orvane::tables
