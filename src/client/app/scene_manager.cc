#include "client/app/scene_manager.h"

#include <algorithm>

#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/widgets/resource_manager.h"
#include "client/widgets/ui_root.h"
#include "core/ordered_map.h"
#include "core/per_app.h"
#include "engine/platform/heap.h"
#include "tables/lobby/ranking_mode_table.h"

namespace orvane::inline client {
namespace {

/// A change of scene frees the old scene at the end of a frame, and the textures of its pictures only as a later frame
/// is drawn, which may be a second later where few frames are.
constexpr float kGiveBackAfterChangeSeconds = 2;

/// Whether the scene has a load screen, which it takes down itself when all players are ready.
bool HasOwnLoadScreen(SceneType sceneType) {
  if (sceneType == SceneType::InGame) return MainController::Instance().gameMode() != GameMode::None;
  return sceneType == SceneType::DidezovUraz || sceneType == SceneType::HeroJack ||
         sceneType == SceneType::GuildBossRaid;
}

/// Each league may have a hero selection of its own, and the player's league changes between visits.
void UseLeaguesSelection(ScenePrefabInfo& selection) {
  const tables::Rank* league = Tables().rankModeTable().FindRankInfoWithPoint(UserData().UserRank.RankPoint);
  if (league) selection.sceneObjPath = league->scenePrefabPath;
}

PerApp<SceneType> s_initScene;

}  // namespace

SceneType OrvaneSceneManager::initSceneType() {
  return *s_initScene != SceneType::None ? *s_initScene : SceneType::Lobby;
}

void OrvaneSceneManager::ConfigureInitScene(SceneType sceneType) { *s_initScene = sceneType; }

void OrvaneSceneManager::OnCreated() {
  MainController::Instance().onEngineSceneChanged.Add(this, [this](std::string_view, SceneType sceneToMove) {
    if (sceneToMove != SceneType::None) ChangeScene(sceneToMove);
  });
}

void OrvaneSceneManager::ChangeScene(SceneType sceneType, SceneParameterPtr parameter) {
  StartRoutine(StartToChangeScene(sceneType, Direction::Forward, std::move(parameter)));
}

bool OrvaneSceneManager::ChangeToPrevScene() {
  if (sceneStack.size() < 2) return false;
  const SceneType saved = std::exchange(returnSaveScene, SceneType::None);
  SceneParameterPtr parameter = std::exchange(returnParamData, nullptr);
  if (saved == SceneType::None) {
    StartRoutine(StartToChangeScene(sceneStack[sceneStack.size() - 2], Direction::Back, nullptr));
  } else {
    StartRoutine(StartToChangeScene(saved, Direction::Back, std::move(parameter)));
  }
  return true;
}

bool OrvaneSceneManager::CheckEscapeScene() {
  if (isChangingScene()) return false;
  if (const Ref<GameScene> scene = ValueOr(_scenes, currentSceneType())) {
    if (const std::optional<bool> answer = scene->CheckEscapeScene()) return *answer;
  }
  if (ClientData::Instance().isGamePlaying) return false;
  ChangeToPrevScene();
  return true;
}

Routine OrvaneSceneManager::StartToChangeScene(SceneType sceneType, Direction direction, SceneParameterPtr parameter) {
  ++m_changesUnderWay;
  onSceneChangePrev(sceneType);
  const bool hasOwnLoadScreen = HasOwnLoadScreen(sceneType);
  co_await Seconds(ShowLoadingFor(sceneType));

  StartRoutine(GiveBackWhatTheChangeFrees());
  // A scene that fails must not leave the player behind the overlay for good.
  const SceneType previous = currentSceneType();
  Guarded([&] { LeaveScene(previous, sceneType); });
  if (direction == Direction::Back && !sceneStack.empty()) sceneStack.pop_back();
  if (direction == Direction::Forward || currentSceneType() != sceneType) sceneStack.push_back(sceneType);
  Guarded([&] { EnterScene(sceneType, previous, std::move(parameter)); });

  co_await Seconds(hasOwnLoadScreen ? 0 : Loading::Instance().Hide());
  --m_changesUnderWay;
  ResourceManager::Instance().ClearPoolData();
  onSceneChanged(sceneType);
}

// The allocator holds freed memory a moment for the next frame, which takes most of it again. The old scene is far more
// than a frame frees and is not taken again, and held back it would stay resident the whole of the next scene.
Routine OrvaneSceneManager::GiveBackWhatTheChangeFrees() {
  const GiveBackFreedMemory giveBack;
  co_await Until([this] { return !isChangingScene(); });
  co_await Seconds(kGiveBackAfterChangeSeconds);
}

float OrvaneSceneManager::ShowLoadingFor(SceneType sceneType) {
  Loading& loading = Loading::Instance();
  if (!HasOwnLoadScreen(sceneType)) {
    const ScenePrefabInfo* info = FindSceneInfo(sceneType);
    return loading.Show(LoadingType::File, info && info->showTransition);
  }

  StartMatchLoadTimer();
  if (sceneType == SceneType::GuildBossRaid) {
    MainController::Instance().BackSpaceCheck(false);
    loading.ShowGuildBossRaidLoadUI();
    return 0;
  }
  if (sceneType == SceneType::InGame) return loading.Show(LoadingType::Match);
  return loading.Show(sceneType == SceneType::HeroJack ? LoadingType::HeroJack : LoadingType::DidezovUraz);
}

void OrvaneSceneManager::LeaveScene(SceneType sceneType, SceneType next) {
  const Ref<GameScene> scene = ValueOr(_scenes, sceneType);
  if (!scene) return;
  scene->SceneDisable(next);
  if (std::exchange(destroySceneOnChange, true)) DestroyScene(sceneType);
}

void OrvaneSceneManager::EnterScene(SceneType sceneType, SceneType previous, SceneParameterPtr parameter) {
  const ScenePrefabInfo* info = FindSceneInfo(sceneType);
  SingleTonManager::Instance().AddBackImg(SetEnableBg(info ? info->bgNumber : 0));
  if (GameScene* scene = GetScene(sceneType)) {
    scene->SceneEnable({previous, node(), UIRoot::DefaultPanel(), std::move(parameter)});
  }
}

GameScene* OrvaneSceneManager::GetScene(SceneType sceneType) {
  if (const Ref<GameScene> scene = ValueOr(_scenes, sceneType)) return scene.Get();
  ScenePrefabInfo* info = FindSceneInfo(sceneType);
  if (!info) {
    LogMissing("scene", EnumName(sceneType));
    return nullptr;
  }
  if (sceneType == SceneType::SelectCharacter) UseLeaguesSelection(*info);
  auto* scene = AssetManager::CreateObject<GameScene>(info->sceneObjPath);
  _scenes[sceneType] = scene;
  return scene;
}

void OrvaneSceneManager::DestroyScene(SceneType sceneType) {
  if (const auto entry = _scenes.extract(sceneType)) AssetManager::DestroyGameObject(entry.mapped());
}

void OrvaneSceneManager::ClearScenes() {
  for (const auto& [sceneType, scene] : std::exchange(_scenes, {})) AssetManager::DestroyGameObject(scene);
  for (const auto& [number, backdrop] : std::exchange(_bgs, {})) AssetManager::DestroyGameObject(backdrop);
  sceneStack.clear();
}

Node* OrvaneSceneManager::SetEnableBg(int bgNumber) {
  if (currentBgObj) currentBgObj->SetActive(false);
  currentBgObj = bgNumber > 0 ? GetBg(bgNumber) : nullptr;
  if (currentBgObj) currentBgObj->SetActive(true);
  return currentBgObj.Get();
}

Node* OrvaneSceneManager::GetBg(int bgNumber) {
  Ref<Node>& backdrop = _bgs[bgNumber];
  if (!backdrop) backdrop = AssetManager::CreateGameObject(BackgroundPath(bgNumber));
  return backdrop.Get();
}

void OrvaneSceneManager::StartMatchLoadTimer() {
  matchLoadTime = RealTime();
  cloudDelay = 0;
}

float OrvaneSceneManager::GetDelayMatchLoad(float minDelay) const {
  return std::max(minDelay - (RealTime() - matchLoadTime), 0.0f) + cloudDelay;
}

}  // namespace orvane::inline client
