#pragma once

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

/// The starter content with edits. Throws on a mistake in them.
///   EditedTables({{"ConstDataValue", "constEnum,constValue\nMAX_DICE_NUMBER,4"}})
std::unique_ptr<tables::DataTable> EditedTables(const std::vector<SheetEdit>& edits);
/// The same as files, for a client to load.
tables::TableSource EditedTableFiles(const std::vector<SheetEdit>& edits);

}  // namespace orvane::test
