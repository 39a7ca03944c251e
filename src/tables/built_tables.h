#pragma once

#include <memory>
#include <optional>

#include "tables/data_table.h"
#include "tables/format/table_error.h"

namespace orvane::tables {

/// The table files that the build leaves beside the programs.
TableSource BuiltTableFiles();

/// Loads every table of a source, the on-demand ones too, with the texts of one language or, without one, of all.
/// Throws TableError.
std::unique_ptr<DataTable> LoadAllTables(TableSource source, std::optional<DeviceLanguage> language = std::nullopt);

/// The built content with the texts of every language, loaded once for the whole process.
const DataTable& StarterTables();

}  // namespace orvane::tables
