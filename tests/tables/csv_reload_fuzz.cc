/*
 * Appends the fuzz input to each header and reloads the PlayerTitle sheet of a fresh table from
 * it; any exception but TableError escapes and ends the run as a crash.
 */
#include <string>

#include "tables/format/csv_reload.h"
#include "tables/format/table_error.h"
#include "tables/lobby/player_info_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orvane::tables;
  // The second header brings the column names, so an input can reach the rows without spelling
  // them.
  for (const std::string header : {"", "UInt32,String,Char,Boolean,Int32\ntitleId,titleCode,a,b,type\n\n"}) {
    try {
      PlayerInfoTable table;
      ReloadSheetWithCSVBuffer(table, header + std::string(data, data + size), "PlayerTitle", "titleId");
    } catch (const TableError&) {
      // A refusal is the right answer to most inputs.
    }
  }
  return 0;
}
