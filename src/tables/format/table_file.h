#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/format/cell.h"
#include "tables/format/table_error.h"

namespace orvane::tables {

/// A column of a sheet, named after the field that it fills.
struct CFieldType {
  FieldTypeCode fieldTypeCode{};
  std::string fieldTypeName;
  /// One for each row; none at all when the code's cells take no bytes.
  std::vector<Cell> cells;

  bool operator==(const CFieldType&) const = default;
};

/// A grid of typed cells. A sheet without a name has no columns.
struct CSheetData {
  uint16_t sheetType = 0;  // 0 for a list.
  std::string nameSheet;
  std::string nameDictKey;
  size_t RowCount = 0;
  std::vector<CFieldType> fieldTypes;

  bool operator==(const CSheetData&) const = default;
};

/// The member names of an enumeration. The game does not use them.
struct CEnumData {
  int16_t indexEnum = 0;
  std::string nameEnumType;
  std::vector<std::string> enumElements;

  bool operator==(const CEnumData&) const = default;
};

/// The contents of one binary table file.
struct TableFileData {
  /// Throws TableError when the bytes end early or are malformed.
  static TableFileData ReadFile(std::string_view bytes);
  /// Throws TableError when a cell does not fit its column, or a count does not fit the format.
  std::string WriteFile() const;

  bool operator==(const TableFileData&) const = default;

  std::string nameTable;
  std::vector<CEnumData> enumDatas;
  std::vector<CSheetData> sheetDatas;
};

}  // namespace orvane::tables
