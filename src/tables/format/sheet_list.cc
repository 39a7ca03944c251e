/*
 * Matches the columns of a stored sheet with the fields of a record, then copies cells into
 * records row by row. The constructor checks each matched column's kind, so Fill need not. The
 * reader keeps pointers into the sheet and the field list, and both must outlive it.
 */
#include "tables/format/sheet_list.h"

#include <fmt/core.h>

#include <string>

#include "core/lists.h"
#include "tables/text_data.h"

namespace orvane::tables {
namespace {

// Compares the variant's alternatives, so an enumeration matches an Int32 column though their
// codes differ.
bool HoldSameKind(FieldTypeCode a, FieldTypeCode b) { return ZeroCell(a).index() == ZeroCell(b).index(); }

}  // namespace

SheetReader::SheetReader(const CSheetData& sheet, const std::vector<Column>& fields,
                         std::optional<DeviceLanguage> language)
    : m_sheet(sheet) {
  for (const CFieldType& column : sheet.fieldTypes) {
    const std::string& name = column.fieldTypeName;
    const Column* field = FindIf(fields, [&](const Column& candidate) { return candidate.name == name; });
    if (!field || (language && IsTextColumn(name) && name != TextColumnOf(*language))) continue;
    // Noted before the test for cells, so that the key column of an empty sheet is still found.
    if (!m_keyColumn && name == sheet.nameDictKey) m_keyColumn = &column;
    if (column.cells.empty()) continue;
    if (!HoldSameKind(column.fieldTypeCode, field->code)) {
      throw TableError(fmt::format("{}.{} holds {} cells, not {}", sheet.nameSheet, name,
                                   EnumName(column.fieldTypeCode), EnumName(field->code)));
    }
    m_matches.emplace_back(&column, field);
  }
}

// Here `row` counts from 0 and must lie within each matched column.
void SheetReader::Fill(size_t row, void* record) const {
  for (const auto& [column, field] : m_matches) field->store(record, column->cells[row]);
}

const CFieldType* SheetReader::KeyColumn(FieldTypeCode kind) const {
  // A sheet without rows passes whatever its key's kind, as it has no key to read.
  if (m_keyColumn && RowCount() > 0 && !HoldSameKind(m_keyColumn->fieldTypeCode, kind)) {
    throw TableError(fmt::format("{}.{} cannot be the sheet's key", m_sheet.nameSheet, m_sheet.nameDictKey));
  }
  return m_keyColumn;
}

void SheetReader::FailOnRepeatedKey(size_t row) const {
  throw TableError(fmt::format("{}: row {} has a duplicate key", m_sheet.nameSheet, row + 1));
}

}  // namespace orvane::tables
