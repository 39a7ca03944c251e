/*
 * Runs start-up as a chain in which one step starts the next, from the permission questions
 * through the platform, the server information and the bundle download to the tables and the
 * log-in. Two links are callbacks, from the network manager and the bundle loader, so the chain
 * rests there until they answer. The steps report through the title screen's bar and through
 * progress events. A failed download or table load ends the chain with a dialog.
 */
#include "client/app/game_initializer.h"

#include "client/account/client_data.h"
#include "client/account/events/event_sync_manager.h"
#include "client/account/ranking/rank_data_manager.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/local_notifications.h"
#include "client/app/main_controller.h"
#include "client/app/mobile_ads_manager.h"
#include "client/app/permission_flow.h"
#include "client/app/scene_manager.h"
#include "client/app/sns_manager.h"
#include "client/app/start_up.h"
#include "client/app/title_screen.h"
#include "client/assets/bundle_loaders.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/effects/graphics_quality.h"
#include "client/net/network_manager.h"
#include "client/widgets/ui_root.h"
#include "core/event_aggregator.h"
#include "engine/platform/phone_services.h"
#include "engine/scene/app.h"

namespace orvane::inline client {
namespace {

using ProgressKind = events::GameInitialize::Type;

// Polled by InitializeComplete. The connection may not exist yet, so the pointer is tested before
// its status, and the platform's own check must pass as well.
bool IsLoggedIn() {
  const SocketNetwork* gameServer = NetworkManager::socketNetworkInstance();
  return gameServer && gameServer->netStatus() == SocketNetwork::NetworkStatus::Ready &&
         SNSManager::Instance().snsPlatformCheck();
}

/// On a failure the cached bundle is given up, so that the next start downloads it again.
bool TryLoadTables() try {
  ClientTables::Instance().LoadTables();
  return true;
} catch (const std::exception& failure) {
  LogWarning("The tables could not be loaded: {}", failure.what());
  BundleCache::Forget(ClientTables::kBundleName);
  PublishProgress();
  // The one button carries the quit action, and the false answer keeps LoadingSecondData from
  // connecting without tables.
  MessageDialog::DoModal("", PreloadText("popupAssetbundledownError") + "\nError : C2",
                         {BtnType::Ok, PreloadText("ButtonInfoConfirm")}, QuitAction());
  return false;
}

}  // namespace

// The title screen is made here, ahead of the steps, because ShowStep writes to m_title without
// testing it.
void GameInitializer::OnCreated() {
  // Neither is a component, so a soft restart has left them as they were.
  EventAggregator::ForceDestroy();
  RankDataManager::ForceDestroy();

  UIRoot::WakeUp();
  UIRoot::UpdateEventSystem(true);
  m_title = Instantiate<TitleScreen>(TitleScreen::kPath, UIRoot::DefaultPanel());
  m_title->UpdateTitleImage();
  node()->Add<PostprocessController>();
}

// The questions are awaited, so no service is brought up while the player is still answering. The
// routine ends with the plain call; from there callbacks carry the chain on.
Routine GameInitializer::Initialize() {
  PublishProgress(ProgressKind::Resource);
  co_await AskPermissions();
  LoadingFirstData();
}

Routine GameInitializer::AskPermissions() {
  // Android 13, API level 33, replaced this permission with separate ones for media, so a phone at
  // 32 is still asked and one at 33 is not.
  constexpr int32_t kLastLevelWithStoragePermission = 32;
  if (PermissionService::Instance().apiLevel <= kLastLevelWithStoragePermission) {
    co_await CheckAndroidPermission("android.permission.READ_EXTERNAL_STORAGE");
  }
  InitializeNotifications();
  co_await RequestNotificationPermission();
}

// The enumerators count from Ready at 0 to InitializeComplete at 6, which makes seven stretches:
// LoadingFirstData shows 1/7 and InitializeComplete 6/7. Their order must stay that of the steps,
// or the bar would jump back.
void GameInitializer::ShowStep(InitializeStep step) {
  // The last stretch of the bar is the log-in.
  constexpr auto kStretches = static_cast<float>(InitializeStep::InitializeComplete) + 1;
  m_title->SetProgress(static_cast<float>(step) / kStretches);
}

void GameInitializer::LoadingFirstData() {
  ShowStep(InitializeStep::LoadingFirstData);
  PublishProgress(ProgressKind::Resource);
  ClientData::Instance();
  MainController::Instance().node()->GetOrAdd<EventSyncManager>();
  OrvaneSceneManager::Instance();
  MobileAdsManager::Instance().Initialize();
  InitializePlatform();
}

void GameInitializer::InitializePlatform() {
  ShowStep(InitializeStep::InitializePlatform);
  PublishProgress();
  SNSManager::Instance().Initialize();
  RequestServerInfo();
}

void GameInitializer::RequestServerInfo() {
  ShowStep(InitializeStep::RequestServerInfo);
  PublishProgress();
  const auto onSuccess = [this] {
    const ServiceType service = NetworkManager::Instance().Service();
    // The live service goes unmarked; another one has its name put on the title screen.
    if (service != ServiceType::Live) m_title->MarkService(EnumName(service));
    DownloadAssetBundle();
  };
  NetworkManager::Instance().StartRequestServerInfo({this, onSuccess});
}

void GameInitializer::DownloadAssetBundle() {
  ShowStep(InitializeStep::DownloadAssetBundle);
  PublishProgress();
  const auto onResult = [this](bool succeeded) {
    // Returning here keeps the error dialog for the failed case alone.
    if (succeeded) return LoadingSecondData();
    MessageDialog::DoModalForPreload(tables::PreloadTable::PopupId::popupAssetbundledownError, {kNoOwner, SoftRestart});
  };
  // The address comes from the service information, so this step must follow a successful
  // RequestServerInfo.
  AssetBundleLoader::Instance().StartDownload(NetworkManager::Instance().serviceInfo().assetBundleURL,
                                              {this, onResult});
}

void GameInitializer::LoadingSecondData() {
  ShowStep(InitializeStep::LoadingSecondData);
  PublishProgress(ProgressKind::Resource);
  Loading::Instance();
  SoundManager::Instance();
  PublishProgress(ProgressKind::Resource);
  // The connection waits for the tables. When they fail, the bar stays at 5/7 and nothing further
  // is started.
  if (!TryLoadTables()) return;

  PublishProgress();
  NetworkManager::Instance().StartConnect();
  // The connection has only been started at this point, so the routine polls for the log-in
  // instead of expecting it.
  StartRoutine(InitializeComplete());
}

Routine GameInitializer::InitializeComplete() {
  ShowStep(InitializeStep::InitializeComplete);
  co_await Until(IsLoggedIn);

  LogInfo("Logged in as player {}", MyAccount().playerCode);
  m_title->SetProgress(1);
  EventAggregator::Publish(events::GameInitialize{.Progress = events::GameInitialize::InitializeProgress::Complete});
  // If the first scene's type has not been registered, no move is made from here.
  if (FindSceneInfo(OrvaneSceneManager::initSceneType())) MainController::Instance().MoveToFirstScene();
}

}  // namespace orvane::inline client
