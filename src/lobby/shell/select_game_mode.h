#pragma once

#include <vector>

#include "client/app/game_scene.h"
#include "client/theme/kit.h"

namespace orvane::lobby {

/// The picker of the way to play: a mode to choose, what it is, and the buttons on and back.
class SelectGameModeUi final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/SelectGameModeUi";

  /// A mode of the picker and its toggle.
  struct GameModeUi {
    GameMode gameMode = GameMode::None;
    Ref<ui::Toggle> button;
  };

  Callback<void(GameMode)> onSelectGameMode;

  void Build(theme::Kit& ui);
  void Select(GameMode mode);
  void OnPvpClicked() { Select(GameMode::Pvp); }
  void OnTeamBattleClicked() { Select(GameMode::TeamBattle); }
  void OnFreeForAllClicked() { Select(GameMode::FreeForAll); }
  void OnSelectClicked();
  void OnBackClicked();

  GameMode selectedMode() const { return m_selectedMode; }

 private:
  void OnStarted() override;

  std::vector<GameModeUi> gameModeUis;
  Ref<ui::Button> selectButton;
  Ref<ui::Label> backButtonText;
  Ref<ui::Label> selectButtonText;
  Ref<ui::Label> menuExplainText;
  GameMode m_selectedMode = GameMode::None;
};

/// The scene in which the way to play is chosen before the rule book. Only the scene manager's configuration leads
/// here.
class SelectGameMode final : public GameScene {
 public:
  static constexpr const char* kPath = "Prefabs/GameScenes/Scenes/SelectGameMode";

  void SelectDone(GameMode mode);

 private:
  void OnSceneEnabled(const Entry& entry) override;
  void OnSceneDisabled(SceneType nextSceneType) override;

  Ref<SelectGameModeUi> gameModeUi;
};

}  // namespace orvane::lobby
