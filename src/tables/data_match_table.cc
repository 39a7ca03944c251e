/*
 * Ties the DataMatch sheet to the list that holds its rows.
 */
#include "tables/data_match_table.h"

#include "tables/format/sheet_list.h"

namespace orvane::tables {

void DataMatchTable::ListSheets(SheetList& sheets) { sheets.Add("DataMatch", records_DataMatch); }

}  // namespace orvane::tables
