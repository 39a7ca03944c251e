#pragma once

#include <optional>

#include "engine/platform/phone_services.h"
#include "engine/scene/singleton.h"

namespace orvane::inline client {

/// Keeps one rewarded advert loaded, and plays it in silence from the game's music.
class MobileAdsManager final : public Singleton<MobileAdsManager> {
 public:
  enum class ShowResult { Skipped, Finished };

  void Initialize();
  bool IsReady() const;
  /// Calls `resultAction` once; the reward is due only for `Finished`.
  void Show(Callback<void(ShowResult)> resultAction);

 private:
  void OnAdvertEvent(AdvertService::Event event);
  void RetryLoadLater();
  void Finish(ShowResult result);

  ShowResult _showResult = ShowResult::Skipped;
  Callback<void(ShowResult)> _resultAction;
  int retryAttempt = 0;
  std::optional<bool> _savedMuteBGM;
};

}  // namespace orvane::inline client
