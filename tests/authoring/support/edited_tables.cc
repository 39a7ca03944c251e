/*
 * Lays small CSV edits over the built starter tables for tests. Each edit is parsed as authored
 * content and checked, then merged row by row into its sheet or put in the sheet's place. The
 * outcome is a table source that serves the edited files and passes other names on to the built
 * source; EditedTables loads a DataTable from it.
 */
#include "authoring/support/edited_tables.h"

#include <map>
#include <stdexcept>
#include <string>

#include "authoring/content.h"
#include "core/lists.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::test {
namespace {

using tables::CSheetData;

/// The row of `sheet` that has the key of a row of `changes`, or the place after its last.
size_t RowWithSameKey(const CSheetData& sheet, const CSheetData& changes, size_t changed,
                      const std::vector<tables::Column>& columns) {
  for (size_t row = 0; row < sheet.RowCount; ++row) {
    // A sheet without key columns leaves this false, so nothing matches and its changed rows are
    // added as new ones.
    bool hasKey = false;
    bool isSame = true;
    for (size_t i = 0; i < columns.size() && isSame; ++i) {
      if (!columns[i].rules.key) continue;
      hasKey = true;
      isSame = sheet.fieldTypes[i].cells[row] == changes.fieldTypes[i].cells[changed];
    }
    if (hasKey && isSame) return row;
  }
  return sheet.RowCount;
}

// The sheet grows while rows are merged, so a second row with the same key in one edit changes the
// row that the first one added.
void MergeRows(CSheetData& sheet, const authoring::ContentSheet& edited, const std::vector<std::string>& header) {
  const CSheetData changes = edited.Compile();
  for (size_t changed = 0; changed < changes.RowCount; ++changed) {
    const size_t row = RowWithSameKey(sheet, changes, changed, *edited.columns);
    const bool isNew = row == sheet.RowCount;
    if (isNew) ++sheet.RowCount;
    for (size_t i = 0; i < sheet.fieldTypes.size(); ++i) {
      tables::CFieldType& column = sheet.fieldTypes[i];
      column.cells.resize(sheet.RowCount);
      // A new row has no earlier cells to keep, so it takes the compiled value of each column,
      // named in the header or not.
      if (isNew || Contains(header, column.fieldTypeName)) column.cells[row] = changes.fieldTypes[i].cells[changed];
    }
  }
}

}  // namespace

SheetEdit StartingWith(const std::vector<uint32_t>& itemIds) {
  SheetEdit edit{.sheet = "StartingUnit", .csv = "itemId\n"};
  for (const uint32_t id : itemIds) edit.csv += std::to_string(id) + "\n";
  return edit;
}

const tables::DataTable& TablesStartingWith(const std::vector<uint32_t>& itemIds) {
  static std::map<std::vector<uint32_t>, std::unique_ptr<tables::DataTable>> made;
  // The key is the list as written, so {1, 2} and {2, 1} make two sets. Entries are not removed,
  // which keeps the returned references valid.
  std::unique_ptr<tables::DataTable>& tables = made[itemIds];
  if (!tables) tables = EditedTables({StartingWith(itemIds)});
  return *tables;
}

std::vector<uint32_t> EveryHeroAndFort() {
  const tables::DataTable& starter = tables::StarterTables();
  std::vector<uint32_t> units;
  for (const tables::CharacterInfo* hero : starter.characterInfoTable().characterInfoView) units.push_back(hero->id);
  for (const tables::BaseInfo* fort : starter.baseInfoTable().baseInfoView) units.push_back(fort->id);
  return units;
}

tables::TableSource EditedTableFiles(const std::vector<SheetEdit>& edits) {
  const tables::TableSource built = tables::BuiltTableFiles();
  std::map<std::string, tables::TableFileData, std::less<>> files;
  for (const SheetEdit& edit : edits) {
    authoring::Content content;
    content.AddFile(edit.sheet, edit.csv);
    authoring::Problems problems = content.problems();
    if (!problems.empty()) throw std::invalid_argument(problems.front().ToText());

    const authoring::ContentSheet& edited = content.Sheet(edit.sheet);
    // Edits of one table file share one copy: it is read for the first of them, and later ones
    // build on the rows already changed.
    const auto [file, isNew] = files.try_emplace(std::string(edited.tableName));
    if (isNew) file->second = tables::TableFileData::ReadFile(built(edited.tableName).value());
    CSheetData& sheet =
        *FindIf(file->second.sheetDatas, [&](const CSheetData& each) { return each.nameSheet == edit.sheet; });
    if (edit.replacesSheet) {
      sheet = edited.Compile();
    } else {
      MergeRows(sheet, edited, authoring::ParseCsv(edit.csv, edit.sheet, problems).at(0).cells);
    }
  }
  // The source and the edited files are captured by value because the returned function outlives
  // this call.
  return [built, files](std::string_view name) {
    const auto file = files.find(name);
    return file == files.end() ? built(name) : file->second.WriteFile();
  };
}

std::unique_ptr<tables::DataTable> EditedTables(const std::vector<SheetEdit>& edits) {
  return tables::LoadAllTables(EditedTableFiles(edits));
}

}  // namespace orvane::test
