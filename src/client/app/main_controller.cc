/*
 * Moves the game between engine scenes and between its own scenes behind the loading overlay,
 * answers the back key and keeps the player's reminder switch. A change of engine scene is one
 * routine, StartToLoad, which lowers the curtain, tells the listeners, loads, and tells them
 * again. OnSceneChangeUIData stays within the engine scene and goes through the scene manager.
 * Both rely on Loading, which in turn switches the back key off and on here.
 */
#include "client/app/main_controller.h"

#include <algorithm>

#include "client/account/client_data.h"
#include "client/app/loading.h"
#include "client/app/local_notifications.h"
#include "client/app/scene_manager.h"
#include "client/app/start_up.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/dialog_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/effects/graphics_quality.h"
#include "client/net/peer/game_network.h"
#include "client/widgets/resource_manager.h"
#include "client/widgets/ui_root.h"
#include "core/per_app.h"
#include "engine/platform/preferences.h"
#include "engine/scene/app.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "tables/const_data_table.h"

namespace orvane::inline client {
namespace {

constexpr const char* kNotificationSwitchKey = "NotificationSwitch";
constexpr float kDialogBlurPixels = 6;
PerApp<std::string> s_firstEngineScene;

}  // namespace

void MainController::OnCreated() {
  // The log is shared by all the Apps of a thread.
  m_logObserver.emplace([this, slots = AppSlots::CurrentOrNull()](LogLevel level, std::string_view message) {
    // The App current at creation is remembered, and messages logged while another one is current
    // are passed over.
    if (AppSlots::CurrentOrNull() == slots) OnLogMessageReceived(level, message);
  });
  ui::Input::Current().onBack.Add(this, &MainController::CheckEscapeScene);
  InitRoomData();

  // A missing or unreadable setting counts as on. The next line stores that default when the key
  // does not exist yet.
  notificationOn = ParseBool(Prefs().GetString(kNotificationSwitchKey)).value_or(true);
  if (!Prefs().Has(kNotificationSwitchKey)) SaveNotificationSetting();
}

void MainController::GameModeChange(GameMode mode) {
  using enum GameNetwork::NetworkType;
  m_gameMode = mode;
  // These four modes play over the remote network; every other mode runs on the local one.
  const bool isRelayed =
      mode == GameMode::Pvp || mode == GameMode::AI || mode == GameMode::Friend || mode == GameMode::DidezovUraz;
  GameNetwork::Instance().SetNetwork(isRelayed ? Remote : Local);
}

void MainController::InitRoomData() {
  roomInfo = {};
  roomInfo.Init(0);
}

void MainController::LoadFriendArenaFixedStatData() {
  // The flag is set in the same step that tests it, so the constants are looked up once. The
  // tables must be loaded before the first call.
  if (std::exchange(isLoadedFriendArenaFixed, true)) return;
  const tables::ConstDataTable& constants = Tables().constDataTable();
  friendArenaHeroLV = constants.FindConstValueToInt(tables::ConstEnumType::MATCH_FRIEND_GRADE_HERO);
  friendArenaBaseLV = constants.FindConstValueToInt(tables::ConstEnumType::MATCH_FRIEND_GRADE_BASE);
}

// SceneType::None stands for the configured initial scene.
void MainController::MoveToGame(SceneType moveToScene) {
  StartRoutine(StartToLoad(std::string(kMainScene),
                           moveToScene == SceneType::None ? OrvaneSceneManager::initSceneType() : moveToScene));
}

void MainController::MoveToPreload() { StartRoutine(StartToLoad(std::string(kPreloadScene), SceneType::None)); }

void MainController::MoveToEngineScene(std::string_view engineSceneName, SceneType moveToScene) {
  StartRoutine(StartToLoad(std::string(engineSceneName), moveToScene));
}

void MainController::MoveToFirstScene() {
  // Empty unless ConfigureFirstEngineScene has been called for this App, in which case that engine
  // scene is opened with no scene type.
  if (s_firstEngineScene->empty()) {
    MoveToGame();
    return;
  }
  MoveToEngineScene(*s_firstEngineScene, SceneType::None);
}

void MainController::ConfigureFirstEngineScene(std::string engineSceneName) {
  *s_firstEngineScene = std::move(engineSceneName);
}

// The name is taken by value because the routine outlives the call: a view could dangle after the
// first co_await, so callers build a string of their own.
Routine MainController::StartToLoad(std::string sceneName, SceneType moveToScene) {
  OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
  scenes.ClearScenes();
  // The wait is 1.5 seconds when the curtain has to drop, and 0 when it is already down.
  co_await Seconds(Loading::Instance().Show(LoadingType::None, true));

  // Listeners hear of the change while the old engine scene is still loaded, their last chance to
  // use what is in it.
  onEngineScenePrevChange(sceneName, moveToScene);
  UIRoot::Lobby();
  co_await Scene::Current().Load(sceneName);
  ResourceManager::Instance().ClearPoolData();
  PostprocessController::UpdateGraphicStates();
  onEngineSceneChanged(sceneName, moveToScene);

  // A change of scene lifts the curtain itself, once there is something to see.
  if (!scenes.isChangingScene()) Loading::Instance().Hide();
}

void MainController::OnSceneChangeUIData(SceneType sceneType, SceneParameterPtr param, OpenSceneType returnSceneType) {
  Loading::Instance().Show(LoadingType::Data, true);
  ClientData::Instance().sceneType = returnSceneType;
  // A default return reloads the common data and has the scene manager destroy the scene on the
  // change; any other kind does neither here.
  const bool returnsAfresh = returnSceneType == OpenSceneType::Default;
  if (returnsAfresh) ClientData::Instance().LoadDataCommon();

  OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
  scenes.destroySceneOnChange = returnsAfresh;
  scenes.ChangeScene(sceneType, std::move(param));
}

void MainController::CheckEscapeScene() {
  OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
  if (!m_backSpace || scenes.currentSceneType() == SceneType::None) return;
  // A key press is spent on the first taker: the dialog shown last, then the current scene. Only
  // when neither takes it is the player asked about quitting.
  if (DialogManager::Instance().HideLastShownDialog() || scenes.CheckEscapeScene()) return;
  m_quitQuestion = MessageDialog::DoModal(Etc("popupQuit"), "", BtnType::OkCancel, QuitAction());
}

void MainController::BlurEnable(bool enabled) {
  // Without a UI camera the call does nothing.
  if (Camera* camera = UIRoot::UiCamera()) camera->post.blur = enabled ? kDialogBlurPixels : 0;
}

void MainController::SaveNotificationSetting() const {
  Prefs().SetString(kNotificationSwitchKey, notificationOn ? "True" : "False");
  Prefs().Save();
}

void MainController::SetLocalNotification(int32_t id, std::string title, std::string body, int64_t time) const {
  if (!notificationOn) return;
  // The time counts in ticks from ServerTime, and the device's present time is taken off. With a
  // time of 600, a ServerTime of 1000 and a clock at 1200, 400 ticks remain; a moment already past
  // gives 0 instead of a negative delay.
  const TimeSpan delay{std::max<int64_t>(time + ClientData::Instance().ServerTime - UtcNow().ticks, 0)};
  SendNotification(id, std::move(title), std::move(body), delay);
}

// Works with the switch off too, so a reminder set earlier can still be withdrawn.
void MainController::CancelLocalNotification(int32_t id) const { CancelNotification(id); }

}  // namespace orvane::inline client
