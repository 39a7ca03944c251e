/*
 * Replaces the rows of a keyed sheet by those of a CSV text. ReadTypedCsv takes lines off the
 * front of the text, builds the columns from the header and appends the rows; the finished sheet
 * then goes to RefillKeyedSheet. Parsing fills a sheet of its own, so an error there leaves the
 * table as it was.
 */
#include "tables/format/csv_reload.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "core/files.h"
#include "core/lists.h"
#include "tables/format/row_search.h"
#include "tables/format/table_file.h"

namespace orvane::tables {
namespace {

/// A quoted field ends only at a quote before a comma. A line that starts with a comma has no fields.
std::vector<std::string> SplitTypedLine(std::string_view line) {
  std::vector<std::string> fields;
  if (line.empty() || line.starts_with(',')) return fields;
  while (true) {
    const bool isQuoted = line.starts_with('"');
    // In "a,b",c the first field ends at the quote and comma after b, so the comma inside it is
    // plain text and c remains.
    const std::string_view terminator = isQuoted ? "\"," : ",";
    if (isQuoted) line.remove_prefix(1);
    const size_t end = line.find(terminator);
    std::string_view field = line.substr(0, end);
    // The last field has no comma after it, so its closing quote is still attached.
    if (end == std::string_view::npos && isQuoted && field.ends_with('"')) field.remove_suffix(1);
    fields.push_back(ReplaceAll(field, "\"\"", "\""));
    if (end == std::string_view::npos) return fields;
    line.remove_prefix(end + terminator.size());
  }
}

std::string_view TakeUpTo(std::string_view& text, size_t end) {
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(line.size());
  // Takes off CR LF as a pair, otherwise one character at most, so a last line without an end
  // leaves the text empty.
  text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<size_t>(text.size(), 1));
  return line;
}

std::vector<std::string> TakeHeaderLine(std::string_view& text) {
  // Header lines may also end in a lone CR or LF, whereas rows split only at CR LF.
  return SplitTypedLine(TakeUpTo(text, text.find_first_of("\r\n")));
}

FieldTypeCode TypeCodeNamed(std::string_view name) {
  if (name.empty()) return FieldTypeCode::Empty;
  for (const FieldTypeCode code : EnumValues<FieldTypeCode>()) {
    if (EqualsIgnoreCase(EnumName(code), name)) return code;
  }
  // An unknown type name counts as text; SheetReader then rejects the column if it has cells and
  // its field is not text.
  return FieldTypeCode::String;
}

void AppendTypedRow(CSheetData& sheet, const CFieldType& keys, const std::vector<std::string>& fields) {
  for (size_t i = 0; i < sheet.fieldTypes.size(); ++i) {
    CFieldType& column = sheet.fieldTypes[i];
    if (!HasCells(column.fieldTypeCode)) continue;
    // An empty cell reads as 0, except as a numeric key, where it names no row.
    const bool isEmptyNumericKey =
        &column == &keys && column.fieldTypeCode != FieldTypeCode::String && i < fields.size() && fields[i].empty();
    const bool isGiven = i < fields.size() && !isEmptyNumericKey;
    // A row that is too short fails like one with a bad value; surplus fields are ignored.
    std::optional<Cell> cell = isGiven ? ParseCell(column.fieldTypeCode, fields[i]) : std::nullopt;
    if (!cell) throw TableError(fmt::format("Row {} has no valid {}", sheet.RowCount + 1, column.fieldTypeName));
    column.cells.push_back(std::move(*cell));
  }
  // A new key is found first at its own, last place. With three rows kept and a fourth repeating
  // the second key, IndexOf gives 1 rather than 3, so RowCount stays 3 and the resize below cuts
  // off the fourth cells.
  if (IndexOf(keys.cells, keys.cells.back()) == Count(keys.cells) - 1) ++sheet.RowCount;
  for (CFieldType& column : sheet.fieldTypes) column.cells.resize(std::min(column.cells.size(), sheet.RowCount));
}

CSheetData ReadTypedCsv(std::string_view text, const std::string& sheetName, const std::string& keyName) {
  CSheetData sheet{.nameSheet = sheetName, .nameDictKey = keyName};
  const std::vector<std::string> types = TakeHeaderLine(text);
  const std::vector<std::string> names = TakeHeaderLine(text);
  TakeHeaderLine(text);
  if (types.size() != names.size()) return sheet;
  for (size_t i = 0; i < names.size(); ++i) {
    sheet.fieldTypes.push_back({names[i].empty() ? FieldTypeCode::Empty : TypeCodeNamed(types[i]), names[i]});
  }

  // Taken only after the last push_back, which could move the columns and leave this pointer
  // dangling.
  const CFieldType* keys = FindRow(sheet.fieldTypes, &CFieldType::fieldTypeName, keyName);
  if (!keys || !HasCells(keys->fieldTypeCode)) return sheet;
  while (!text.empty()) {
    const std::string_view line = TakeUpTo(text, text.find("\r\n"));
    if (line.empty()) continue;
    const std::vector<std::string> fields = SplitTypedLine(line);
    // A line that starts with a comma ends the data, while a blank one is merely passed over.
    if (fields.empty()) break;
    AppendTypedRow(sheet, *keys, fields);
  }
  return sheet;
}

}  // namespace

void ReloadSheetWithCSVBuffer(LoadableTable& table, std::string_view buffer, const std::string& sheetName,
                              const std::string& keyName) {
  table.RefillKeyedSheet(ReadTypedCsv(buffer, sheetName, keyName));
}

void ReloadSheetWithCSVFile(LoadableTable& table, const std::filesystem::path& folder, const std::string& tableName,
                            const std::string& sheetName, const std::string& keyName) {
  const std::filesystem::path path = folder / fmt::format("{}_{}.csv", tableName, sheetName);
  const std::optional<std::string> text = ReadFile(path);
  if (!text) throw TableError(fmt::format("Cannot read {}", path.string()));
  ReloadSheetWithCSVBuffer(table, *text, sheetName, keyName);
}

}  // namespace orvane::tables
