/*
 * Drives the advert service by its events. Initialize subscribes and starts the service, whose
 * Initialized event asks for the first advert; Show keeps the caller's action, and the end of the
 * advert runs it through Finish, which also loads the next one.
 */
#include "client/app/mobile_ads_manager.h"

#include <algorithm>

#include "client/assets/sound_manager.h"

namespace orvane::inline client {

void MobileAdsManager::Initialize() {
  AdvertService& service = AdvertService::Instance();
  // Removed first, so that a second call does not leave two subscriptions.
  service.onEvent.Remove(this);
  service.onEvent.Add(this, &MobileAdsManager::OnAdvertEvent);
  service.Initialize();
}

bool MobileAdsManager::IsReady() const { return AdvertService::Instance().IsReady(); }

void MobileAdsManager::Show(Callback<void(ShowResult)> resultAction) {
  _resultAction = std::move(resultAction);
  AdvertService::Instance().Show();
}

void MobileAdsManager::OnAdvertEvent(AdvertService::Event event) {
  switch (event) {
    using enum AdvertService::Event;
    case Initialized: return AdvertService::Instance().Load();
    case Loaded: retryAttempt = 0; return;
    case LoadFailed: return RetryLoadLater();
    case Displayed:
      // Stays Skipped unless Rewarded comes before Hidden.
      _showResult = ShowResult::Skipped;
      _savedMuteBGM = SoundManager::Instance().MuteBGM();
      return SoundManager::Instance().SetMuteBGM(true);
    case Rewarded: _showResult = ShowResult::Finished; return;
    case Hidden: return Finish(_showResult);
    case DisplayFailed: return Finish(ShowResult::Skipped);
  }
}

void MobileAdsManager::RetryLoadLater() {
  constexpr int kMostDoublings = 6;
  // Failures in a row wait 2, 4, 8, 16, 32 and then 64 seconds each; a load that succeeds starts
  // the count again.
  retryAttempt = std::min(retryAttempt + 1, kMostDoublings);
  CallAfter(static_cast<float>(1 << retryAttempt), {this, [] { AdvertService::Instance().Load(); }});
}

void MobileAdsManager::Finish(ShowResult result) {
  AdvertService::Instance().Load();
  // Empty if the advert was never displayed, and then the player's music setting is left alone.
  if (const auto wasMuted = std::exchange(_savedMuteBGM, std::nullopt)) SoundManager::Instance().SetMuteBGM(*wasMuted);
  _resultAction.Take()(result);
}

}  // namespace orvane::inline client
