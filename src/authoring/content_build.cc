/*
 * Compiles a content folder into the files that the programs load. Sheets and maps are read and
 * compiled in memory first, and a problem found there returns before the first write. The built-in
 * tables then go to the resources; the remaining ones are written twice, as single files and
 * packed in a bundle.
 */
#include "authoring/content_build.h"

#include <fmt/core.h>

#include <map>
#include <string>
#include <string_view>

#include "authoring/bundle_writer.h"
#include "authoring/content.h"
#include "authoring/map_source.h"
#include "core/files.h"
#include "tables/art_table.h"
#include "tables/picture_table.h"
#include "tables/preload_table.h"

namespace orvane::authoring {
namespace {

constexpr std::string_view kTableBundle = "tabledata";
constexpr std::string_view kPlatformFolders[] = {"Android", "iOS", "Windows"};
constexpr std::string_view kBuiltInTables[] = {tables::PreloadTable::kAssetName, tables::PictureTable::kAssetName,
                                               tables::ArtTable::kAssetName};

void WriteAssetTree(const std::filesystem::path& root, const std::map<std::string, std::string>& tableFiles) {
  const std::string bundle = WriteBundle(tableFiles);
  const std::string index = WriteBundleIndex(kTableBundle, bundle);
  // Each platform gets the same bytes, so one index with one hash fits them all.
  for (const std::string_view platform : kPlatformFolders) {
    WriteFile(root / platform / fmt::format("{}.asset", kTableBundle), bundle);
    WriteFile(root / platform / "BundleInfo.json", index);
  }
}

}  // namespace

Problems BuildContent(const std::filesystem::path& source, const std::filesystem::path& output) {
  const Content content = Content::ReadFolder(source);
  Problems problems = content.problems();
  // Adds the mistakes in the maps to those found while reading the sheets.
  const std::map<std::string, std::string> maps = CompileMaps(content, source, problems);
  if (!problems.empty()) return problems;

  for (const auto& [resource, bytes] : maps) WriteFile(output / "resources" / resource, bytes);

  std::map<std::string, std::string> tableFiles = content.CompileTables();
  for (const std::string_view name : kBuiltInTables) {
    // extract takes the table out of the map, which keeps it out of the loop and the bundle below.
    // mapped() needs a table to be there; it relies on Content listing the sheets of these three.
    WriteFile(output / "resources/Tables" / name, tableFiles.extract(std::string(name)).mapped());
  }
  for (const auto& [name, bytes] : tableFiles) WriteFile(output / "tables" / name, bytes);
  WriteAssetTree(output / "assets", tableFiles);
  return {};
}

}  // namespace orvane::authoring
