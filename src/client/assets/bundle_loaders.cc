/*
 * Runs the downloads that fill the bundle caches, one for the tables and one for pictures. Both
 * fetch a JSON index, record its first bundle, fetch the bundle itself only if the cached copy is
 * not current, and hand the outcome to onResult. Fetch makes the attempts for both and leaves it
 * to a callback to accept or refuse the bytes. Trouble with the tables is reported by progress
 * codes and mail, whereas a picture's goes no further than the log and the answer.
 */
#include "client/assets/bundle_loaders.h"

#include <nlohmann/json.hpp>

#include "client/app/main_controller.h"
#include "client/app/start_up.h"
#include "core/event_aggregator.h"
#include "core/version.h"
#include "engine/platform/device.h"
#include "engine/platform/web.h"
#include "engine/render/bitmap.h"

namespace orvane::inline client {
namespace {

using ProgressType = events::GameInitialize::Type;

/// The asset server's folder for every platform that is not a phone.
constexpr std::string_view kPlatformFolder = "Windows";
constexpr int kDownloadAttempts = 2;

/// How a download went.
struct Fetched {
  // Set once a transfer has succeeded and its bytes were accepted.
  bool taken = false;
  /// Of the last attempt, when it was the transfer that failed.
  std::string networkError;
};

/// Hands what `url` holds to `take`, and tries once more if the transfer fails or `take` refuses it.
Routine Fetch(std::string url, std::function<bool(const std::string&)> take, Fetched& outcome) {
  // A caller may pass the same object to a second Fetch; a leftover true in taken would keep the
  // loop from starting.
  outcome = {};
  for (int attempt = 0; attempt < kDownloadAttempts && !outcome.taken; ++attempt) {
    const std::shared_ptr<WebRequest> request = Web::Current().Send({.url = url});
    co_await request;
    // Overwritten at each attempt, so a first failure does not outlive a good second transfer.
    outcome.networkError = request->reply().error;
    outcome.taken = request->reply().ok() && take(request->reply().body);
  }
}

/// Only the first bundle of an index counts. Answers its name; throws when there is none that can be used.
std::string RecordFirstBundle(const nlohmann::json& index, BundleCache& cache) {
  // A missing key or an empty list makes at() throw, and both fields are read before Record is
  // called, so a broken entry leaves no trace in the cache.
  const nlohmann::json& bundle = index.at("bundles").at(0);
  const auto name = bundle.at("bundlename").get<std::string>();
  cache.Record(name, bundle.at("hashcode").get<std::string>());
  return name;
}

/// For pictures, whose failures are of no interest beyond the answer.
template <class Step>
bool SucceedsQuietly(const Step& step) try {
  return step();
} catch (const std::exception& failure) {
  LogWarning("A picture was not downloaded: {}", failure.what());
  return false;
}

}  // namespace

AssetBundleLoader::AssetBundleLoader() : m_cache(Device::Current().dataFolder / "Patch") {}

std::string AssetBundleLoader::GetDecoratedBundleVersionStr() const {
  if (m_bundleVersion == 0) return " (Local)";
  return m_bundleVersion < 0 ? " (Unknown)" : fmt::format(" ({})", m_bundleVersion);
}

void AssetBundleLoader::StartDownload(std::string root, Callback<void(bool)> onResult) {
  // Stays -1 when the index cannot be fetched or is meant for another version of the game.
  m_bundleVersion = -1;
  StartRoutine(DownloadProcess(std::move(root), std::move(onResult)));
}

Routine AssetBundleLoader::DownloadProcess(std::string root, Callback<void(bool)> onResult) {
  // Joined without a separator, so root must end in a slash.
  const std::string folder = fmt::format("{}{}/", root, kPlatformFolder);
  bool succeeded = false;
  co_await Download("BundleInfo", folder + "BundleInfo.json", {this, &AssetBundleLoader::AnalyzeBundleInfo},
                    &succeeded);
  // AnalyzeBundleInfo has set m_bundleName during the first download. When the cached copy is
  // current, the index's success stands as the result.
  if (succeeded && !m_cache.IsCurrent(m_bundleName)) {
    co_await Download(m_bundleName, folder + m_bundleName + ".asset", {this, &AssetBundleLoader::SaveAssetBundle},
                      &succeeded);
  }
  onResult(succeeded);
}

Routine AssetBundleLoader::Download(std::string name, std::string url, Callback<bool(const std::string&)> take,
                                    bool* taken) {
  EventAggregator::Publish(
      events::GameInitialize{.Progress = events::GameInitialize::InitializeProgress::Download, .DownloadName = name});
  Fetched outcome;
  co_await Fetch(std::move(url), take, outcome);
  *taken = outcome.taken;
  // Only a failed transfer is reported here. A refusal is left to the callback, which knows the
  // reason.
  if (outcome.networkError.empty()) co_return;

  PublishProgress(ProgressType::Network);
  MainController::SendErrorLogToMail(fmt::format("{} NetworkError\n{}", name, outcome.networkError));
}

bool AssetBundleLoader::AnalyzeBundleInfo(const std::string& text) try {
  const auto index = nlohmann::json::parse(text);
  // Refused before anything is recorded, so no bundle is fetched for a different version. Fetch
  // still asks for the index a second time.
  if (index.at("appversion").get<std::string>() != kAppVersion) {
    PublishProgress();
    return false;
  }
  m_bundleVersion = index.at("assetbundleversion").get<int32_t>();
  m_bundleName = RecordFirstBundle(index, m_cache);
  return true;
} catch (const std::exception& failure) {
  // Keeps the mail short when the server answers with something long that is no index.
  constexpr size_t kLongestQuote = 4096;
  PublishProgress();
  MainController::SendErrorLogToMail(
      fmt::format("AnalyzeBundleInfo Exception : {}\n{}", failure.what(), text.substr(0, kLongestQuote)));
  return false;
}

bool AssetBundleLoader::SaveAssetBundle(const std::string& bytes) try {
  // Bytes that are no bundle give a plain false, which makes Fetch try again; only a
  // std::system_error counts as a matter of disk space.
  return m_cache.SaveAssetBundle(m_bundleName, bytes);
} catch (const std::system_error& failure) {
  PublishProgress(ProgressType::DiskSpace);
  MainController::SendErrorLogToMail(fmt::format("SaveAssetBundle Exception : {}", failure.what()));
  return false;
}

// Apart from the tables, so that no picture can take their place by its name.
AssetBundleImageLoader::AssetBundleImageLoader() : m_cache(Device::Current().dataFolder / "Cache" / "Patch") {}

bool AssetBundleImageLoader::StartDownload(std::string url, Callback<void(bool)> onResult) {
  if (url.empty()) return false;
  StartRoutine(DownloadProcess(std::move(url), std::move(onResult)));
  return true;
}

Routine AssetBundleImageLoader::DownloadProcess(std::string url, Callback<void(bool)> onResult) {
  // A url ending in "news/spring" gives "spring". Without a slash, npos + 1 is 0 and the whole url
  // is the name.
  const std::string name = url.substr(url.rfind('/') + 1);
  const auto readIndex = [&](const std::string& text) {
    // An index that names another picture is refused, since LoadAsset looks the bundle up by the
    // name from the url.
    return SucceedsQuietly([&] { return RecordFirstBundle(nlohmann::json::parse(text), m_cache) == name; });
  };
  const auto save = [&](const std::string& bytes) {
    return SucceedsQuietly([&] { return m_cache.SaveAssetBundle(name, bytes); });
  };

  // Puts off even an immediate failure, so onResult is not called before StartDownload has
  // returned.
  co_await NextFrame();
  Fetched outcome;
  if (IsWebLink(url)) co_await Fetch(url + ".json", readIndex, outcome);
  // The second Fetch replaces the outcome, so the answer is that of the bundle; for a current copy
  // the index's true remains.
  if (outcome.taken && !m_cache.IsCurrent(name)) co_await Fetch(url + ".asset", save, outcome);
  onResult(outcome.taken);
}

Sprite AssetBundleImageLoader::LoadAsset(std::string_view assetName) {
  // One name serves for the bundle and the picture in it. A file left by an earlier run is found
  // only after a download has recorded its name in this one.
  const std::optional<std::string> file = m_cache.LoadAsset(assetName, assetName);
  std::optional<Bitmap> picture = file ? Bitmap::Decode(*file) : std::nullopt;
  return picture ? Sprite::FromBitmap(std::move(*picture)) : Sprite();
}

}  // namespace orvane::inline client
