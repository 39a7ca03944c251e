#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/content_sheet.h"
#include "authoring/csv.h"

namespace orvane::authoring {

/// Every sheet of the game, filled from the designers' CSV files. See docs/content.md.
class Content {
 public:
  /// All sheets, without rows.
  Content();

  /// Reads every sheet file below a folder, then derives the item catalogue.
  static Content ReadFolder(const std::filesystem::path& folder);

  /// Adds the rows of a CSV text to the sheet that its path names. A cell in error is left at its default.
  void AddFile(const std::string& path, std::string_view text);

  const std::vector<ContentSheet>& sheets() const { return m_sheets; }
  /// Throws `std::out_of_range` for a name that no table knows.
  const ContentSheet& Sheet(std::string_view name) const;
  /// What was wrong with the files: quoting, unknown columns, bad values and duplicate keys.
  const Problems& problems() const { return m_problems; }

  /// The bytes of every table file, by the table's name.
  std::map<std::string, std::string> CompileTables() const;

 private:
  ContentSheet* FindSheet(std::string_view name);
  ContentSheet* SheetOfFile(const std::filesystem::path& path);
  void CheckHeader(const ContentSheet& sheet, const CsvRow& header, const std::string& path);
  void DropBadValues(const ContentSheet& sheet, ContentRow& row);
  void FileInlineText(const ContentSheet& sheet, const tables::Column& column, ContentRow& row);
  void FileInlinePicture(const ContentSheet& sheet, const tables::Column& column, ContentRow& row);
  void AddRow(ContentSheet& sheet, ContentRow row);

  std::vector<ContentSheet> m_sheets;
  std::map<std::pair<std::string_view, std::string>, size_t> m_rowsByKey;  // By the sheet's name and the row's key.
  Problems m_problems;
};

/// The atlas of the sprite that a row names in a column.
std::string AtlasOf(const ContentSheet& sheet, const tables::Column& column, const ContentRow& row);

}  // namespace orvane::authoring
