/*
 * Compiles the CSV of each board into the text of a map file. CompileMaps goes through the MapInfo
 * rows, finds the CSV for each resource path and passes its text to CompileMap, which fills one
 * block per row, checks the board as a whole and serializes it. Mistakes are added to the problems
 * and do not stop the work, so a map comes back even for a faulty CSV and the caller must look at
 * the problems first.
 */
#include "authoring/map_source.h"

#include <algorithm>

#include "core/files.h"
#include "core/lists.h"
#include "rules/board/map_file.h"

namespace orvane::authoring {
namespace {

constexpr std::string_view kMapResourceFolder = "Maps/";

template <class T>
bool Assign(T& field, const std::optional<T>& value) {
  // Without a value the field keeps what it had, and the caller learns that the cell was bad.
  if (value) field = *value;
  return value.has_value();
}

/// False for an unknown column or a value that does not suit it.
bool ReadBlockCell(rules::BlockInfo& block, std::string_view column, std::string_view cell) {
  if (column == "blockNums") return ParseStringToPrimitiveValues(cell, block.blockNums);
  if (column == "blockType") return Assign(block.blockType, ParseEnum<tables::BlockType>(cell));
  if (column == "blockPropertyId") return Assign(block.blockPropertyId, Parse<uint32_t>(cell));
  if (column == "basicBlockIndex") return Assign(block.basicBlockIndex, Parse<int32_t>(cell));
  if (column == "baseCampOwnerNum") return Assign(block.baseCampOwnerNum, Parse<uint32_t>(cell));
  if (column == "portalNum") return Assign(block.portalNum, Parse<uint32_t>(cell));
  if (column == "portalToNumToMove") return Assign(block.portalToNumToMove, Parse<uint32_t>(cell));
  return false;
}

bool HasBlockProperty(const Content& content, uint32_t id) {
  // Ids are compared as numbers, not by spelling; a row whose id does not parse matches none.
  return std::ranges::any_of(content.Sheet("BlockProperty").rows,
                             [&](const ContentRow& row) { return Parse<uint32_t>(row["id"]) == id; });
}

}  // namespace

std::string CompileMap(const Content& content, std::string_view csv, const std::string& file, Problems& problems) {
  const std::vector<CsvRow> rows = ParseCsv(csv, file, problems);
  std::vector<rules::BlockInfo> blocks;
  // Row 0 holds the column names. With no rows at all the loop does not start, so front() below is
  // never called on an empty list.
  for (size_t index = 1; index < rows.size(); ++index) {
    const CsvRow& row = rows[index];
    rules::BlockInfo& block = blocks.emplace_back();
    for (int i = 0; i < Count(row.cells); ++i) {
      // A row can have more cells than the header, so the name is not fetched by plain index.
      const std::string column = ValueAt(rows.front().cells, i);
      // An empty cell leaves the block's default alone. An unknown column is therefore reported
      // once for each row that fills it, and not at all while it is empty.
      if (!row.cells[i].empty() && !ReadBlockCell(block, column, row.cells[i])) {
        problems.push_back({file, row.line, column, "unknown column, or a value that does not suit it"});
      }
    }
    // Id 0 passes without a lookup.
    if (block.blockPropertyId != 0 && !HasBlockProperty(content, block.blockPropertyId)) {
      problems.push_back({file, row.line, "blockPropertyId", "no BlockProperty has this id"});
    }
  }
  // These faults are reported without a line or column, as the check sees only the blocks.
  for (std::string& fault : rules::CheckMap(blocks)) problems.push_back({file, 0, "", std::move(fault)});
  return rules::SerializeMap(blocks);
}

std::map<std::string, std::string> CompileMaps(const Content& content, const std::filesystem::path& source,
                                               Problems& problems) {
  std::map<std::string, std::string> files;
  for (const ContentRow& map : content.Sheet("MapInfo").rows) {
    const std::string& resource = map["mapDataFile"];
    const std::string name = resource.starts_with(kMapResourceFolder) ? resource.substr(kMapResourceFolder.size()) : "";
    // The path stays relative to `source`, and problems show it in this short form.
    const std::string file = "maps/" + name + ".csv";
    // The name is tested before it becomes part of a path that is read.
    const std::optional<std::string> csv = IsPlainFileName(name) ? ReadFile(source / file) : std::nullopt;
    if (csv) {
      // Two MapInfo rows with the same resource share one entry, but the CSV is compiled for both
      // and its problems are listed twice.
      files[resource] = CompileMap(content, *csv, file, problems);
    } else {
      problems.push_back(map.ProblemAt("mapDataFile", "must be Maps/NAME for a file maps/NAME.csv"));
    }
  }
  return files;
}

}  // namespace orvane::authoring
