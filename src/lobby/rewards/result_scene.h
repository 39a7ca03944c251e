#pragma once

#include "client/account/client_data.h"
#include "client/app/game_scene.h"

namespace orvane::lobby {

class ResultData;

/// The scene between a match and the lobby: both heroes on their podiums, the chest that was won, and `ResultData`.
class NewResult final : public GameScene {
 public:
  static constexpr const char* kPath = "Prefabs/GameScenes/Scenes/Result";

  static void Build(Node& root);

  /// The scene before this one is the match, to which there is no way back.
  std::optional<bool> CheckEscapeScene() override;

 private:
  void OnSceneEnabled(const Entry& entry) override;
  void OnSceneDisabled(SceneType nextSceneType) override;
  void PlaceHero(const ResultInfo& participant);
  void ShowChest();

  Ref<ResultData> ResultUi;
};

}  // namespace orvane::lobby
