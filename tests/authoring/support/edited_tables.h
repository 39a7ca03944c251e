#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tables/built_tables.h"

namespace orvane::test {

/// CSV for one sheet, in the form that content/ uses. A row whose key the sheet has changes only the columns that the
/// header names; any other row is added.
struct SheetEdit {
  std::string sheet;
  std::string csv;
  bool replacesSheet = false;
};

/// Gives a new account these heroes, forts and cards besides its starting set, for a test that needs them from the
/// start rather than earning them.
SheetEdit StartingWith(const std::vector<uint32_t>& itemIds);
/// The starter content with that edit alone, kept for the rest of the run: one set of tables for each list.
const tables::DataTable& TablesStartingWith(const std::vector<uint32_t>& itemIds);
/// Every hero and fort of the starter content.
std::vector<uint32_t> EveryHeroAndFort();

/// The starter content with edits. Throws on a mistake in them.
///   EditedTables({{"ConstDataValue", "constEnum,constValue\nMAX_DICE_NUMBER,4"}})
std::unique_ptr<tables::DataTable> EditedTables(const std::vector<SheetEdit>& edits);
/// The same as files, for a client to load.
tables::TableSource EditedTableFiles(const std::vector<SheetEdit>& edits);

}  // namespace orvane::test
