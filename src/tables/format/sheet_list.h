#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "tables/device_language.h"
#include "tables/format/column.h"
#include "tables/format/rows.h"
#include "tables/format/table_error.h"
#include "tables/format/table_file.h"

namespace orvane::tables {

/// A sheet of a file whose columns have been matched, by name, with the fields of a record.
class SheetReader {
 public:
  /// Keeps the texts of one language, or of all when given none.
  /// Throws TableError when a column's cells are not of its field's kind.
  SheetReader(const CSheetData& sheet, const std::vector<Column>& fields, std::optional<DeviceLanguage> language);

  size_t RowCount() const { return m_sheet.RowCount; }
  void Fill(size_t row, void* record) const;
  /// The column that the sheet names as its key; null when no field takes it. Throws unless it is of that kind.
  const CFieldType* KeyColumn(FieldTypeCode kind) const;
  [[noreturn]] void FailOnRepeatedKey(size_t row) const;

 private:
  const CSheetData& m_sheet;
  std::vector<std::pair<const CFieldType*, const Column*>> m_matches;
  const CFieldType* m_keyColumn = nullptr;
};

/// One sheet that a table knows, and the way into the container of its rows.
struct SheetBinding {
  std::string_view name;
  const std::vector<Column>* columns = nullptr;
  bool isKeyed = false;
  std::function<void(const SheetReader&)> fill;
  /// Empties the container and hands over its rows, at their old addresses.
  std::function<std::shared_ptr<void>()> takeRows;
};

/// What a table names its sheets to.
class SheetList {
 public:
  template <class Row>
  void Add(std::string_view name, std::vector<Row>& rows) {
    AddBinding(name, rows, false, [&rows](const SheetReader& sheet) {
      rows.resize(sheet.RowCount());
      for (size_t i = 0; i < rows.size(); ++i) sheet.Fill(i, &rows[i]);
    });
  }

  template <class Key, class Row>
  void Add(std::string_view name, RowMap<Key, Row>& rows) {
    AddBinding(name, rows, true, [&rows](const SheetReader& sheet) {
      const CFieldType* keys = sheet.KeyColumn(TypeCodeOf<Key>());
      if (!keys) return;
      rows.reserve(sheet.RowCount());
      for (size_t i = 0; i < sheet.RowCount(); ++i) {
        Row row;
        sheet.Fill(i, &row);
        if (!rows.Add(CellAs<Key>(keys->cells[i]), std::move(row))) sheet.FailOnRepeatedKey(i);
      }
    });
  }

  const std::vector<SheetBinding>& Bindings() const { return m_bindings; }

 private:
  template <class Container>
  void AddBinding(std::string_view name, Container& rows, bool isKeyed, std::function<void(const SheetReader&)> fill) {
    const auto takeRows = [&rows] { return std::make_shared<Container>(std::exchange(rows, {})); };
    m_bindings.push_back({name, &ColumnsOf<typename Container::value_type>(), isKeyed, std::move(fill), takeRows});
  }

  std::vector<SheetBinding> m_bindings;
};

}  // namespace orvane::tables
