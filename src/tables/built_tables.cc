/*
 * Loads table files from a folder found relative to the program, and keeps one shared set of them
 * for the process.
 */
#include "tables/built_tables.h"

#include <string_view>

#include "core/files.h"

namespace orvane::tables {

TableSource BuiltTableFiles() {
  return [](std::string_view assetName) { return ReadFile(ProgramFolder() / "../content/tables" / assetName); };
}

std::unique_ptr<DataTable> LoadAllTables(TableSource source, std::optional<DeviceLanguage> language) {
  auto tables = std::make_unique<DataTable>(std::move(source), language);
  // Comes first, because the tables after it are initialised against the ones that it loads.
  tables->LoadTables();
  tables->LoadEventModeTable();
  tables->LoadWantedTable();
  tables->LoadTeamBattleTable();
  tables->LoadTutorialTable();
  tables->LoadRuleBookTable();
  return tables;
}

const DataTable& StarterTables() {
  static const std::unique_ptr<DataTable> tables = LoadAllTables(BuiltTableFiles());
  return *tables;
}

}  // namespace orvane::tables
