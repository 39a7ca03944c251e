#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/assets/bundle_cache.h"
#include "engine/render/sprite.h"
#include "engine/scene/singleton.h"

namespace orvane::inline client {

/// Brings the cached bundle of the tables up to date with the asset server, at start-up.
class AssetBundleLoader final : public Singleton<AssetBundleLoader> {
 public:
  AssetBundleLoader();

  /// `root` is the asset server's address as the service gave it. `onResult` hears whether the cache is now current.
  void StartDownload(std::string root, Callback<void(bool)> onResult);
  BundleCache& cache() { return m_cache; }

  /// 0 before any download, and -1 until the index has been read.
  int32_t BundleVersion() const { return m_bundleVersion; }
  /// What follows the game's version where it is shown, such as " (57)".
  std::string GetDecoratedBundleVersionStr() const;

 private:
  Routine DownloadProcess(std::string root, Callback<void(bool)> onResult);
  Routine Download(std::string name, std::string url, Callback<bool(const std::string&)> take, bool* taken);
  bool AnalyzeBundleInfo(const std::string& text);
  bool SaveAssetBundle(const std::string& bytes);

  BundleCache m_cache;
  std::string m_bundleName;
  int32_t m_bundleVersion = 0;
};

/// Downloads and caches the pictures of the server's notices, each in a bundle of its own name.
class AssetBundleImageLoader final : public Singleton<AssetBundleImageLoader> {
 public:
  AssetBundleImageLoader();

  /// The last part of `url` is the picture's name. For an empty one it answers false and never calls `onResult`.
  bool StartDownload(std::string url, Callback<void(bool)> onResult);
  /// Empty unless that picture has been downloaded.
  Sprite LoadAsset(std::string_view assetName);
  /// Lets go of the picture's bundle until it is loaded again.
  void UnloadAssetBundle(std::string_view assetName) { m_cache.UnloadAssetBundle(assetName); }

 private:
  Routine DownloadProcess(std::string url, Callback<void(bool)> onResult);

  BundleCache m_cache;
};

}  // namespace orvane::inline client
