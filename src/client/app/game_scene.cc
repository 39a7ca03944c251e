/*
 * Keeps the table of registered scenes and wraps a scene's own hooks in switching it on and off.
 */
#include "client/app/game_scene.h"

#include <map>

#include "core/log.h"
#include "core/ordered_map.h"
#include "core/per_app.h"

namespace orvane::inline client {
namespace {

PerApp<std::map<SceneType, ScenePrefabInfo>> scenePrefabs;

}  // namespace

std::string BackgroundPath(int bgNumber) { return fmt::format("Prefabs/GameScenes/BGs/background_{}", bgNumber); }

// Registering a type a second time replaces its earlier entry.
void RegisterScene(ScenePrefabInfo info) {
  const SceneType sceneType = info.sceneType;
  (*scenePrefabs)[sceneType] = std::move(info);
}

ScenePrefabInfo* FindSceneInfo(SceneType sceneType) { return FindValue(*scenePrefabs, sceneType); }

void GameScene::SceneEnable(const Entry& entry) {
  SetActive(true);
  OnSceneEnabled(entry);
}

// The hook runs before the node goes inactive, the reverse of SceneEnable, so both hooks find the
// scene active.
void GameScene::SceneDisable(SceneType nextSceneType) {
  OnSceneDisabled(nextSceneType);
  SetActive(false);
}

}  // namespace orvane::inline client
