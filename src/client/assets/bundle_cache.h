#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bundle.h"

namespace orvane::inline client {

/// A bundle that an index has named.
struct BundleInfo {
  std::string name;
  /// Marks a version; it is only ever compared.
  std::string hashString;
  /// Set while it is open.
  std::unique_ptr<Bundle> assetBundle = {};
};

/// A folder of downloaded bundles, with the hash of each in the preferences.
class BundleCache {
 public:
  explicit BundleCache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  /// Notes what an index says of a bundle. Throws for a name that would lead out of the folder.
  void Record(const std::string& name, const std::string& hashString);
  /// Whether the folder holds the version that was recorded.
  bool IsCurrent(std::string_view name);
  /// False, with the old copy left as it was, for bytes that are no bundle. Throws when they cannot be written.
  bool SaveAssetBundle(std::string_view name, const std::string& bytes);
  /// Makes the next download fetch the bundle again.
  static void Forget(std::string_view name);

  /// Null when there is no sound copy.
  std::unique_ptr<Bundle> LoadAssetBundle(std::string_view name) const;
  /// Opens a recorded bundle on first use, and keeps it open until `UnloadAssetBundle`.
  std::optional<std::string> LoadAsset(std::string_view bundleName, std::string_view assetName);
  void UnloadAssetBundle(std::string_view name);

 private:
  BundleInfo* Find(std::string_view name);

  std::filesystem::path m_folder;
  std::vector<BundleInfo> _bundleInfos;
};

}  // namespace orvane::inline client
