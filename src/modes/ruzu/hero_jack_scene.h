#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "client/app/game_scene.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "modes/uraz/event_mode_loader.h"

namespace orvane::inline client {
struct PlayerInfo;
}

namespace orvane::modes {

class HeroJackManager;
class HeroJackPlayer;

/// The arena of Ruzu Daza: two rows of four facing each other across the ring, our side nearest the camera.
class HeroJackLoader final : public EventModeLoader {
 public:
  static constexpr std::string_view kPath = "Prefabs/Map/HeroJackLoader";

  /// The hero at `templatePath` as a seat of the match, named for its place in the room.
  HeroJackPlayer* CreatePlayer(int32_t ruleOrder, std::string_view templatePath);
};

/// The scene of a Ruzu Daza match. It builds the match from the room: the HUD, the hand, the arena that the room's
/// map seed picks, a seat for each room player on its side, then joins the relay and sends its ready message, from
/// which the manager plays the match. Leaving the scene takes all of it down.
class HeroJackScene final : public GameScene {
 public:
  static constexpr const char* kPath = "Prefabs/GameScenes/Scenes/HeroJack";
  static constexpr const char* kSceneUIPath = "UI/Mobjack/HeroJackUI";

  std::optional<bool> CheckEscapeScene() override { return true; }

  TemplatePtr mapLoaderPrefab;
  TemplatePtr sceneUIPrefab;
  TemplatePtr cardUIPrefab;
  Ref<Node> uiRootTm;
  /// The HUD's root; empty while there is none.
  Ref<Node> gameUI;
  Ref<HeroJackLoader> heroJackLoader;

 private:
  void OnSceneEnabled(const Entry& entry) override;
  void OnSceneDisabled(SceneType nextSceneType) override;

  Routine InitializeGame();
  Routine InitPoolingObject();
  void CreateSeat(const PlayerInfo& player, int32_t seatIdx, int32_t teamIndex, std::vector<uint32_t>& deck);

  Ref<HeroJackManager> m_manager;
};

/// The arena with its eight seats and its camera; the art of its maps is that of Didezov Uraz.
void AddRuzuArenaTemplate();
/// Where the other side's dice land in the arena, seat by seat: beside its heroes, on its half of the ring.
const std::array<Vec3, 4>& RuzuEnemyDicePlaces();
/// How the other side's dice lie there.
inline constexpr Vec3 kRuzuEnemyDiceRotation{0, 0, -14};

/// Registers the scene of Ruzu Daza, its arena, HUD and load screen with the current App. Call it after
/// `RegisterUraz`, whose Jack widgets and arena art it shares.
void RegisterRuzu();

}  // namespace orvane::modes
