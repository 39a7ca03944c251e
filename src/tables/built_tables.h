#pragma once

#include <memory>

#include "tables/data_table.h"
#include "tables/format/table_error.h"

namespace orvane::tables {

/// The table files that the build leaves beside the programs.
TableSource BuiltTableFiles();

/// Loads every table of a source, the on-demand ones too. Throws TableError.
std::unique_ptr<DataTable> LoadAllTables(TableSource source, DeviceLanguage language = DeviceLanguage::English);

/// The built content in English, loaded once for the whole process.
const DataTable& StarterTables();

}  // namespace orvane::tables
