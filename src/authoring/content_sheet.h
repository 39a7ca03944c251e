#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/problem.h"
#include "tables/format/sheet_list.h"

namespace orvane::authoring {

/// One row as a designer wrote it.
struct ContentRow {
  /// Empty for a column that is left at its default.
  const std::string& operator[](std::string_view column) const;
  Problem ProblemAt(std::string_view column, std::string message) const;

  std::string file;
  int line = 0;
  std::map<std::string, std::string, std::less<>> cells;
  bool isDerived = false;  // It repeats another row, which is checked in its place.
};

/// The rows that all files give to one sheet of a table.
struct ContentSheet {
  const tables::Column* FindColumn(std::string_view columnName) const;
  /// The values of the row's key columns, joined by dots; empty when the sheet has none.
  std::string KeyOf(const ContentRow& row) const;
  /// The sheet as a table file holds it. A text that lacks a language gets the English one.
  tables::CSheetData Compile() const;

  std::string_view tableName;
  std::string_view name;
  const std::vector<tables::Column>* columns = nullptr;
  bool isKeyed = false;
  std::vector<ContentRow> rows;
};

/// The value that a cell's text stands for in a column; members of an enumeration go by name.
std::optional<tables::Cell> ParseValue(const tables::Column& column, std::string_view text);

/// The row's cell in a column, spelt the same for equal values: a default is written out.
std::string SpellingOf(const tables::Column& column, const ContentRow& row);

}  // namespace orvane::authoring
