#pragma once

#include "client/app/game_scene.h"
#include "client/app/scene_parameters.h"
#include "engine/animation/animator.h"

namespace orvane::lobby {

class ChestOpenUI;
class SelectOpenUI;

/// The scene in which a chest bursts open. It then hands over to the screen that reveals or offers what is inside.
class BoxOpenScene final : public GameScene {
 public:
  static constexpr const char* kPath = "Prefabs/GameScenes/Scenes/BoxOpen";

  static void Build(Node& root);

 private:
  void OnSceneEnabled(const Entry& entry) override;
  void OnSceneDisabled(SceneType nextSceneType) override;
  Routine Open(OrvaneBoxOpenSceneData opening, Ref<Animator> chest);

  Ref<Node> m_boxParent;
  /// Only one of the two exists.
  Ref<ChestOpenUI> m_chestOpenUI;
  Ref<SelectOpenUI> m_selectOpenUI;
};

}  // namespace orvane::lobby
