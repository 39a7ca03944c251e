/*
 * Loads and refills a table's sheets through the bindings that its ListSheets supplies. Neither
 * path calls Initialize, so deriving the look-ups is left to the caller.
 */
#include "tables/format/loadable_table.h"

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

// Not inline, so that a table may hold rows whose records are defined below it.
LoadableTable::~LoadableTable() = default;

void LoadableTable::LoadTable(std::string_view bytes, std::optional<DeviceLanguage> language) {
  LoadTableFileData(TableFileData::ReadFile(bytes), language);
}

void LoadableTable::LoadTableFileData(const TableFileData& file, std::optional<DeviceLanguage> language) {
  SheetList known;
  ListSheets(known);
  for (const SheetBinding& binding : known.Bindings()) {
    // Done before the search, so that a sheet the file lacks does not keep its former rows.
    binding.takeRows();
    const Rows<CSheetData> sheets = RowsWith(file.sheetDatas, &CSheetData::nameSheet, binding.name);
    // Of several sheets with one name the last counts.
    if (!sheets.empty()) binding.fill(SheetReader(*sheets.back(), *binding.columns, language));
  }
}

void LoadableTable::RefillKeyedSheet(const CSheetData& sheet) {
  SheetList known;
  ListSheets(known);
  const SheetBinding* binding = FindRow(known.Bindings(), &SheetBinding::name, sheet.nameSheet);
  if (!binding || !binding->isKeyed) return;
  // Built before the rows are taken, since a column of the wrong kind throws here and the old rows
  // must then stay.
  const SheetReader reader(sheet, *binding->columns, std::nullopt);
  m_replacedRows.push_back(binding->takeRows());
  binding->fill(reader);
}

}  // namespace orvane::tables
