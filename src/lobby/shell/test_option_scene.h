#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/app/scene_type.h"
#include "client/theme/kit.h"

namespace orvane::tables {
struct CharacterInfo;
}

namespace orvane::lobby {

/// The developer's engine scene in which a local test match is set up. No screen of the game leads there; start-up
/// does when a developer asks for it.
inline constexpr std::string_view kTestScene = "test";

/// A form that starts a local match of two to four seats on a chosen map, against the computer or with every seat
/// played on this device.
class TestOptionScene final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/Test/TestOptionScene";
  static constexpr const char* kRandom = "Random";

  void Build(theme::Kit& ui);

  void OnStartClicked() { StartGame(); }
  void OnExitClicked();
  /// Seats the room as the form says and loads the match.
  void StartGame();

 private:
  void OnStarted() override;

  Ref<ui::Toggle> aiPlayUi;
  Ref<ui::ComboBox> characterCareerTypeUi;
  Ref<ui::ComboBox> aiCharacterCareerTypeUi;
  Ref<ui::ComboBox> playerCountUi;
  Ref<ui::ComboBox> gameMapUi;
};

/// A button that would switch to a named engine scene. It hides itself whenever it is enabled, so it is never left
/// on screen.
class ChangeEngineSceneUi final : public Component {
 public:
  void OnChangeClicked();

  Ref<ui::Button> btnUi;
  std::string engineSceneName;
  /// Kept from the template; nothing reads it.
  std::vector<SceneType> showUiOnScenes;

 private:
  void OnEnabled() override;
};

/// The heroes that the form draws from for "Random": the first of each career.
std::vector<const tables::CharacterInfo*> TestMatchHeroes();

/// Registers the developer's engine scene and its form.
void RegisterTestScene();

}  // namespace orvane::lobby
