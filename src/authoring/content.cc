/*
 * Fills the game's sheets from CSV files and compiles them into table files. The constructor asks
 * the table classes which sheets there are; ReadFolder then feeds the files to AddFile, which
 * checks each line and may file texts and pictures written in it as rows of other sheets. Rows
 * enter a sheet through AddRow, which keeps m_rowsByKey in step with them. Mistakes in the content
 * are collected in m_problems instead of thrown, so that one run can report many.
 */
#include "authoring/content.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <span>

#include "authoring/derived_items.h"
#include "core/files.h"
#include "core/lists.h"
#include "tables/art_table.h"
#include "tables/data_table.h"
#include "tables/format/row_search.h"
#include "tables/picture_table.h"
#include "tables/preload_table.h"
#include "tables/text_data.h"

namespace orvane::authoring {
namespace {

using tables::Column;

/// Its files are boards, not sheets.
constexpr std::string_view kMapFolder = "maps";

/// A header that says something about another column: "nameAlias:en".
std::string NoteOn(const Column& column, std::string_view note) { return fmt::format("{}:{}", column.name, note); }

/// The note that writes a sheet's text in place, in the language of a text column: "nameAlias:jp" for "textJP".
std::string TextNoteOn(const Column& column, std::string_view textColumn) {
  // Cuts off four letters without looking at them, so the name of every text column has to start
  // with "text".
  std::string language(textColumn.substr(std::string_view("text").size()));
  std::ranges::transform(language, language.begin(), [](char letter) { return std::tolower(letter); });
  return NoteOn(column, language);
}

// A text column is tested for its language notes alone, so "nameAlias:emoji" is unknown if
// nameAlias holds a text key. The plain "emoji" and "tint" are known only in a sheet that has a
// column with an atlas.
bool IsKnownHeader(const ContentSheet& sheet, std::string_view header) {
  return std::ranges::any_of(*sheet.columns, [&](const Column& column) {
    if (header == column.name) return true;
    if (!column.rules.text.empty()) {
      return std::ranges::any_of(tables::TextColumns(),
                                 [&](std::string_view language) { return header == TextNoteOn(column, language); });
    }
    if (column.rules.atlas.empty()) return false;
    return header == "emoji" || header == "tint" || header == NoteOn(column, "emoji") ||
           header == NoteOn(column, "tint");
  });
}

/// The text key or sprite name in a cell; one is made up when the designer left it out.
std::string NameInCell(const ContentSheet& sheet, const Column& column, ContentRow& row) {
  // A reference into the row: the name made up below is stored there too, so that the row points
  // to the text or picture filed under it.
  std::string& name = row.cells[std::string(column.name)];
  if (!name.empty()) return name;
  const std::string key = sheet.KeyOf(row);
  // Key 12 in column nameAlias of sheet CharacterInfo gives "CharacterInfo.12.nameAlias". Without
  // a key, the index that the row is about to get takes its place.
  return name = fmt::format("{}.{}.{}", sheet.name, key.empty() ? std::to_string(sheet.rows.size()) : key, column.name);
}

std::vector<std::filesystem::path> SheetFilesBelow(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::filesystem::path path = entry.path().lexically_relative(folder);
    if (path.extension() == ".csv" && *path.begin() != kMapFolder) files.push_back(path);
  }
  // A directory is listed in no fixed order. Sorting makes the order of the rows, and which of two
  // duplicates counts as the first, the same in each run.
  std::ranges::sort(files);
  return files;
}

}  // namespace

// The rule holds either the name of a column in the same sheet, whose cell then gives the atlas,
// or the atlas itself.
std::string AtlasOf(const ContentSheet& sheet, const Column& column, const ContentRow& row) {
  return sheet.FindColumn(column.rules.atlas) ? row[column.rules.atlas] : std::string(column.rules.atlas);
}

Content::Content() {
  const auto addSheetsOf = [this](std::string_view tableName, tables::LoadableTable& table) {
    tables::SheetList known;
    table.ListSheets(known);
    for (const tables::SheetBinding& sheet : known.Bindings())
      m_sheets.push_back({tableName, sheet.name, sheet.columns, sheet.isKeyed});
  };
  // These calls are what fills m_sheets. No sheet is added afterwards, so pointers and references
  // to sheets stay valid while rows are added.
  tables::DataTable::ListTableFiles(addSheetsOf);
  addSheetsOf(tables::PreloadTable::kAssetName, *std::make_unique<tables::PreloadTable>());
  addSheetsOf(tables::PictureTable::kAssetName, *std::make_unique<tables::PictureTable>());
  addSheetsOf(tables::ArtTable::kAssetName, *std::make_unique<tables::ArtTable>());
}

Content Content::ReadFolder(const std::filesystem::path& folder) {
  Content content;
  for (const std::filesystem::path& path : SheetFilesBelow(folder)) {
    const std::optional<std::string> text = ReadFile(folder / path);
    if (!text) throw std::runtime_error(fmt::format("Cannot read {}", (folder / path).string()));
    content.AddFile(path.string(), *text);
  }
  // Comes after all files, since the items are derived from the rows read so far.
  for (ContentRow& item : DeriveItems(content)) content.AddRow(*content.FindSheet("ItemList"), std::move(item));
  return content;
}

ContentSheet* Content::FindSheet(std::string_view name) {
  return FindIf(m_sheets, [&](const ContentSheet& sheet) { return sheet.name == name; });
}

const ContentSheet& Content::Sheet(std::string_view name) const {
  const ContentSheet* sheet = tables::FindRow(m_sheets, &ContentSheet::name, name);
  if (!sheet) throw std::out_of_range(fmt::format("There is no sheet {}", name));
  return *sheet;
}

ContentSheet* Content::SheetOfFile(const std::filesystem::path& path) {
  const std::string fileName = path.filename().string();
  // Only the part before the first dot counts, so "QuestList.csv" and "QuestList.summer.csv" both
  // fill QuestList. A sheet's name goes before the folder's meaning.
  if (ContentSheet* named = FindSheet(fileName.substr(0, fileName.find('.')))) return named;
  if (path.parent_path() == "texts") return FindSheet("TextData");
  return path.parent_path() == "pictures" ? FindSheet("Picture") : nullptr;
}

void Content::AddFile(const std::string& path, std::string_view text) {
  ContentSheet* sheet = SheetOfFile(path);
  if (!sheet) return m_problems.push_back({path, 0, "", "the file is not named after a sheet"});
  const std::vector<CsvRow> lines = ParseCsv(text, path, m_problems);
  if (lines.empty()) return;

  const CsvRow& header = lines.front();
  CheckHeader(*sheet, header, path);
  for (const CsvRow& line : std::span(lines).subspan(1)) {
    ContentRow row{path, line.line};
    // Surplus cells are reported and dropped. A line that is too short is no mistake: its missing
    // cells stay at their defaults.
    if (line.cells.size() > header.cells.size()) m_problems.push_back(row.ProblemAt("", "more cells than columns"));
    for (size_t i = 0; i < std::min(line.cells.size(), header.cells.size()); ++i)
      row.cells[header.cells[i]] = line.cells[i];
    DropBadValues(*sheet, row);
    // Has to come before AddRow, as both calls may write a made-up name or atlas into the row, and
    // the row is moved away afterwards.
    for (const Column& column : *sheet->columns) {
      if (!column.rules.text.empty()) FileInlineText(*sheet, column, row);
      if (!column.rules.atlas.empty()) FileInlinePicture(*sheet, column, row);
    }
    AddRow(*sheet, std::move(row));
  }
}

void Content::CheckHeader(const ContentSheet& sheet, const CsvRow& header, const std::string& path) {
  std::set<std::string_view> seen;
  for (const std::string& name : header.cells) {
    if (!IsKnownHeader(sheet, name))
      m_problems.push_back({path, header.line, name, fmt::format("unknown column of {}", sheet.name)});
    if (!seen.insert(name).second) m_problems.push_back({path, header.line, name, "the column is given twice"});
  }
}

void Content::DropBadValues(const ContentSheet& sheet, ContentRow& row) {
  for (auto& [name, text] : row.cells) {
    const Column* column = sheet.FindColumn(name);
    // A name without a column is a note such as "nameAlias:en" or an unknown header, which
    // CheckHeader has reported already.
    if (!column || ParseValue(*column, text)) continue;
    const std::string kind = column->members ? "member of its enumeration" : EnumName(column->code);
    // The exchange puts the bad text into the message and empties the cell in one step; AddRow
    // then drops the cell, which leaves the default.
    m_problems.push_back(row.ProblemAt(name, fmt::format("\"{}\" is no {}", std::exchange(text, ""), kind)));
  }
}

void Content::FileInlineText(const ContentSheet& sheet, const Column& column, ContentRow& row) {
  // The English text decides: without it, notes in other languages file nothing.
  if (row[NoteOn(column, "en")].empty()) return;
  ContentRow text{row.file, row.line, {{"keyString", NameInCell(sheet, column, row)}}};
  for (std::string_view language : tables::TextColumns())
    text.cells[std::string(language)] = row[TextNoteOn(column, language)];
  AddRow(*FindSheet(column.rules.text), std::move(text));
}

void Content::FileInlinePicture(const ContentSheet& sheet, const Column& column, ContentRow& row) {
  // The row's plain "emoji" and "tint" serve every sprite that says nothing for itself.
  const bool takesShared = row[column.name].empty() && row[NoteOn(column, "emoji")].empty();
  // The sprite's own note and the shared one are not mixed: emoji and tint come from the same
  // source. A row with a plain "emoji" and its own "icon:emoji" uses "icon:emoji" and "icon:tint"
  // for the column icon.
  const std::string emoji = row[takesShared ? "emoji" : NoteOn(column, "emoji")];
  const std::string tint = row[takesShared ? "tint" : NoteOn(column, "tint")];
  if (emoji.empty()) return;
  // Only an atlas taken from a column can be empty here. The sheet's name then serves as the atlas
  // and is written to the row, so that the row and its picture agree. This must precede the calls
  // of AtlasOf below.
  if (AtlasOf(sheet, column, row).empty()) row.cells[std::string(column.rules.atlas)] = sheet.name;
  const std::string name = NameInCell(sheet, column, row);
  AddRow(
      *FindSheet("Picture"),
      {row.file, row.line, {{"atlas", AtlasOf(sheet, column, row)}, {"name", name}, {"emoji", emoji}, {"tint", tint}}});
}

void Content::AddRow(ContentSheet& sheet, ContentRow row) {
  // Without this, a row with an empty cell would differ from one that lacks the cell, and the
  // comparison of shared rows below would fail.
  std::erase_if(row.cells, [](const auto& cell) { return cell.second.empty(); });
  const Column* keyColumn = FindIf(*sheet.columns, [](const Column& column) { return column.rules.key; });
  // A sheet without a key column takes every row, duplicates included.
  if (!keyColumn) return sheet.rows.push_back(std::move(row));

  const std::string key = sheet.KeyOf(row);
  // Stores the index that the row gets when it is pushed on the next line; nothing may be added to
  // the sheet in between.
  const auto [entry, isNew] = m_rowsByKey.try_emplace({sheet.name, key}, sheet.rows.size());
  if (isNew) return sheet.rows.push_back(std::move(row));

  // Rows may share a text or a picture by saying the same, and a written item goes before a derived one.
  const ContentRow& first = sheet.rows[entry->second];
  const bool isShareable = sheet.name == "Picture" || sheet.FindColumn("textEN");
  // Two pictures equal in all cells are kept once; with another tint, the second is reported as a
  // duplicate. In either case the first row stays.
  if ((isShareable && first.cells == row.cells) || (row.isDerived && !first.isDerived)) return;
  m_problems.push_back(row.ProblemAt(keyColumn->name, fmt::format("duplicate key {} of {}, first used at {}:{}", key,
                                                                  sheet.name, first.file, first.line)));
}

std::map<std::string, std::string> Content::CompileTables() const {
  std::map<std::string, tables::TableFileData> files;
  // Sheets that name the same table end up in one file, in the order of m_sheets.
  for (const ContentSheet& sheet : m_sheets) files[std::string(sheet.tableName)].sheetDatas.push_back(sheet.Compile());

  std::map<std::string, std::string> bytes;
  for (auto& [name, file] : files) {
    file.nameTable = name;
    bytes[name] = file.WriteFile();
  }
  return bytes;
}

}  // namespace orvane::authoring
