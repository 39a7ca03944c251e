/*
 * Keeps downloaded bundles as files in one folder and tells whether each is the version an index
 * last named. Record holds name and hash in memory, SaveAssetBundle writes the file and stores
 * that hash in the preferences, and IsCurrent compares the two. The list starts empty, so a name
 * must be recorded before anything but LoadAssetBundle and Forget can use it.
 */
#include "client/assets/bundle_cache.h"

#include <stdexcept>

#include "core/files.h"
#include "core/lists.h"
#include "engine/platform/preferences.h"

namespace orvane::inline client {
namespace {

std::string HashKeyOf(std::string_view bundleName) { return "PatchHistory_" + std::string(bundleName); }

}  // namespace

void BundleCache::Record(const std::string& name, const std::string& hashString) {
  if (!IsPlainFileName(name)) throw std::invalid_argument("the bundle's name is not a plain file name");
  if (BundleInfo* known = Find(name)) {
    known->hashString = hashString;
  } else {
    _bundleInfos.push_back({name, hashString});
  }
}

BundleInfo* BundleCache::Find(std::string_view name) {
  return FindIf(_bundleInfos, [&](const BundleInfo& info) { return info.name == name; });
}

bool BundleCache::IsCurrent(std::string_view name) {
  const BundleInfo* info = Find(name);
  const std::string key = HashKeyOf(name);
  std::error_code unreadable;
  // The look at the file covers a folder that was emptied while the preferences stayed.
  return info && Prefs().Has(key) && Prefs().GetString(key) == info->hashString &&
         std::filesystem::exists(m_folder / name, unreadable);
}

bool BundleCache::SaveAssetBundle(std::string_view name, const std::string& bytes) {
  BundleInfo* info = Find(name);
  if (!info || !Bundle::FromBytes(bytes)) return false;
  WriteFile(m_folder / name, bytes);
  info->assetBundle = nullptr;
  // Stored only after the write: if WriteFile throws, the preferences keep the old hash and
  // IsCurrent does not take the new version as present.
  Prefs().SetString(HashKeyOf(name), info->hashString);
  Prefs().Save();
  return true;
}

void BundleCache::Forget(std::string_view name) {
  // The file stays and can still be loaded; only IsCurrent changes its answer.
  Prefs().Remove(HashKeyOf(name));
  Prefs().Save();
}

std::unique_ptr<Bundle> BundleCache::LoadAssetBundle(std::string_view name) const {
  return IsPlainFileName(name) ? Bundle::FromFile(m_folder / name) : nullptr;
}

std::optional<std::string> BundleCache::LoadAsset(std::string_view bundleName, std::string_view assetName) {
  BundleInfo* info = Find(bundleName);
  if (!info) return std::nullopt;
  // A failed opening leaves null, so the next call tries again.
  if (!info->assetBundle) info->assetBundle = LoadAssetBundle(bundleName);
  return info->assetBundle ? info->assetBundle->Read(assetName) : std::nullopt;
}

void BundleCache::UnloadAssetBundle(std::string_view name) {
  if (BundleInfo* info = Find(name)) info->assetBundle = nullptr;
}

}  // namespace orvane::inline client
