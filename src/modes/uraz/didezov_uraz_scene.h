#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "client/app/game_scene.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"

namespace orvane::inline client {
struct PlayerInfo;
}

namespace orvane::modes {

class DidezovUrazLoader;
class DidezovUrazManager;

/// The scene of a Didezov Uraz match. It builds the match from the room: the HUD, the hand, the arena with its
/// monster, a seat for each room player, then joins the relay and sends its ready message, from which the manager
/// plays the match. Leaving the scene takes all of it down.
class DidezovUrazScene final : public GameScene {
 public:
  static constexpr const char* kPath = "Prefabs/GameScenes/Scenes/DidezovUraz";
  /// The HUD, with the Jack frame and the mode's own parts on its root.
  static constexpr const char* kSceneUIPath = "UI/Mobjack/DidezovUrazUI";

  /// The match's monster, as a `MobjackMonster` table id: the same on every client, and no draw.
  static uint32_t SelectMap();

  /// Makes the arena and puts the art of `mapResFile` in it.
  void CreateMap(std::string_view mapResFile);

  std::optional<bool> CheckEscapeScene() override { return true; }

  TemplatePtr mapLoaderPrefab;
  TemplatePtr sceneUIPrefab;
  TemplatePtr cardUIPrefab;
  Ref<Node> uiRootTm;
  /// The HUD's root; empty while there is none.
  Ref<Node> gameUI;
  Ref<DidezovUrazLoader> mobJackMapLoader;

 private:
  void OnSceneEnabled(const Entry& entry) override;
  void OnSceneDisabled(SceneType nextSceneType) override;

  Routine InitializeGame();
  Routine InitPoolingObject();
  void CreateMonster(uint32_t monsterId, int32_t monsterScale);
  void CreateSeat(const PlayerInfo& player, int32_t roomIndex, std::vector<uint32_t>& deck, int32_t& remoteSeats);

  Ref<DidezovUrazManager> m_manager;
};

/// Registers the scene of Didezov Uraz and its template.
void RegisterUrazScene();

}  // namespace orvane::modes
