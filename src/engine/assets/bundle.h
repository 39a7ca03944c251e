#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace orvane::inline engine {

/// A zip archive of named assets, held in memory. Bundles are downloaded, so nothing in one is believed.
class Bundle {
 public:
  static constexpr size_t kLargestAsset = 64 << 20;

  /// Null unless the bytes are an archive whose every asset can be read and matches its checksum.
  static std::unique_ptr<Bundle> FromBytes(std::string bytes);
  static std::unique_ptr<Bundle> FromFile(const std::filesystem::path& path);
  ~Bundle();

  /// Names match in any case.
  std::optional<std::string> Read(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  explicit Bundle(std::string bytes);
  std::optional<std::string> ReadAt(int64_t index) const;

  std::string m_bytes;
  zip* m_archive = nullptr;
};

}  // namespace orvane::inline engine
