#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/enum.h"
#include "tables/device_language.h"
#include "tables/format/record.h"
#include "tables/format/rows.h"

namespace orvane::tables {

class DataTable;
class SheetList;
struct CSheetData;
struct TableFileData;

/// The base of every data table: it names its sheets, and loading follows from their records' columns.
///
/// A table that derives look-ups is loaded once; they point into its rows, so it is replaced rather than reloaded.
class LoadableTable {
 public:
  LoadableTable() = default;
  LoadableTable(const LoadableTable&) = delete;
  LoadableTable& operator=(const LoadableTable&) = delete;
  virtual ~LoadableTable();

  /// Fills the sheets from a table file; of its texts only one language is kept, or every one without it. Throws
  /// TableError.
  void LoadTable(std::string_view bytes, std::optional<DeviceLanguage> language = DeviceLanguage::English);
  void LoadTableFileData(const TableFileData& file, std::optional<DeviceLanguage> language = DeviceLanguage::English);
  /// Gives a keyed sheet new rows while the game runs; any other sheet is left alone. Look-ups are not derived anew.
  void RefillKeyedSheet(const CSheetData& sheet);

  virtual void ListSheets(SheetList& sheets) = 0;
  /// Builds the look-ups that need only this table.
  virtual void Initialize() {}
  /// Builds those that need other tables, once all are initialised.
  virtual void InitializePost(const DataTable& /*tables*/) {}

 private:
  std::vector<std::shared_ptr<void>> m_replacedRows;  // Look-ups and a running match may still point at them.
};

}  // namespace orvane::tables
