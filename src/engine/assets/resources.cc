/*
 * Reads files from the resources folder through an index with lower-case keys, built at the first
 * request and kept from then on, so files added later are not found.
 */
#include "engine/assets/resources.h"

#include <map>

#include "core/files.h"
#include "core/ordered_map.h"
#include "core/text.h"

namespace orvane::inline engine {
namespace {

std::map<std::string, std::filesystem::path> ListResources() {
  const std::filesystem::path root = ProgramFolder().parent_path() / "content" / "resources";
  std::map<std::string, std::filesystem::path> files;
  std::error_code noFolder;
  // With the error code, a missing folder gives an empty index instead of an exception.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root, noFolder)) {
    // Extensions stay in the key: "A/B.txt" is found as "a/b.txt".
    if (entry.is_regular_file()) files[ToLower(entry.path().lexically_relative(root).string())] = entry.path();
  }
  return files;
}

}  // namespace

std::optional<std::string> ReadResource(std::string_view path) {
  // Paths come from downloaded tables; only what was listed can be read.
  static const auto files = ListResources();
  const std::filesystem::path* file = FindValue(files, ToLower(path));
  return file ? ReadFile(*file) : std::nullopt;
}

}  // namespace orvane::inline engine
