/*
 * Ties the ObjectPool sheet to the vector that holds its rows.
 */
#include "tables/object_pool_table.h"

#include "tables/format/sheet_list.h"

namespace orvane::tables {

void ObjectPoolTable::ListSheets(SheetList& sheets) { sheets.Add("ObjectPool", records_ObjectPool); }

}  // namespace orvane::tables
