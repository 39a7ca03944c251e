/*
 * Turns the text cells of a content sheet into typed table cells, guided by the sheet's columns.
 * ParseValue is the one step from text to value; SpellingOf writes a cell back in a uniform way,
 * and KeyOf joins such spellings into a row's key. Compile runs ParseValue over the whole sheet,
 * column by column, and needs cells that already parse.
 */
#include "authoring/content_sheet.h"

#include "tables/format/row_search.h"
#include "tables/text_data.h"

namespace orvane::authoring {

using tables::Column;

// The default is static because a reference to it is returned and must outlive the call.
const std::string& ContentRow::operator[](std::string_view column) const {
  static const std::string kDefault;
  const auto found = cells.find(column);
  return found == cells.end() ? kDefault : found->second;
}

Problem ContentRow::ProblemAt(std::string_view column, std::string message) const {
  return {file, line, std::string(column), std::move(message)};
}

std::optional<tables::Cell> ParseValue(const Column& column, std::string_view text) {
  // Empty text skips the search by name even in an enumeration column, since no member need be
  // called that.
  if (!column.members || text.empty()) return tables::ParseCell(column.code, text);
  const std::optional<int64_t> value = column.members->ValueOf(Trim(text));
  if (!value) return std::nullopt;
  return static_cast<int32_t>(*value);
}

std::string SpellingOf(const Column& column, const ContentRow& row) {
  const std::string& text = row[column.name];
  if (column.code == tables::FieldTypeCode::String) return text;
  // An empty enumeration cell is spelt as the member with value 0, so it equals a cell that names
  // this member.
  if (column.members) return std::string(text.empty() ? column.members->NameOf(0) : Trim(text));
  if (column.code == tables::FieldTypeCode::Boolean)
    return ParseValue(column, text) == tables::Cell(true) ? "true" : "false";
  // Text that is no integer is spelt "0".
  return std::to_string(Parse<int64_t>(text).value_or(0));
}

const Column* ContentSheet::FindColumn(std::string_view columnName) const {
  return tables::FindRow(*columns, &Column::name, columnName);
}

std::string ContentSheet::KeyOf(const ContentRow& row) const {
  // Key columns with the values 3 and 7 give "3.7", in column order.
  std::vector<std::string> values;
  for (const Column& column : *columns) {
    if (column.rules.key) values.push_back(SpellingOf(column, row));
  }
  return Join(values, ".");
}

tables::CSheetData ContentSheet::Compile() const {
  tables::CSheetData sheet{.sheetType = isKeyed, .nameSheet = std::string(name), .RowCount = rows.size()};
  for (const Column& column : *columns) {
    // With several key columns the last one stays as the dictionary key.
    if (isKeyed && column.rules.key) sheet.nameDictKey = column.name;
    const bool isText = tables::IsTextColumn(column.name);
    tables::CFieldType& field =
        sheet.fieldTypes.emplace_back(tables::CFieldType{column.code, std::string(column.name)});
    for (const ContentRow& row : rows) {
      const std::string& text = row[column.name];
      // value() throws on a cell that does not parse, so the sheet must be checked before it is
      // compiled.
      field.cells.push_back(ParseValue(column, isText && text.empty() ? row["textEN"] : text).value());
    }
  }
  return sheet;
}

}  // namespace orvane::authoring
