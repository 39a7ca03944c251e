#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tables/format/loadable_table.h"
#include "tables/format/table_error.h"

namespace orvane::tables {

// Lets a table's author try changed values in a running game. The CSV names each column's type on line 1 and its field
// on line 2; line 3 is free, and the rows follow, separated by CR LF. Of rows with one key the first holds.
// A header that is at odds with itself empties the sheet; a bad row throws TableError and changes nothing.

void ReloadSheetWithCSVBuffer(LoadableTable& table, std::string_view buffer, const std::string& sheetName,
                              const std::string& keyName);

/// The same from the file "<tableName>_<sheetName>.csv" of a folder.
void ReloadSheetWithCSVFile(LoadableTable& table, const std::filesystem::path& folder, const std::string& tableName,
                            const std::string& sheetName, const std::string& keyName);

}  // namespace orvane::tables
