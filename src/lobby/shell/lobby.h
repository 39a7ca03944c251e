#pragma once

#include <cstdint>
#include <memory>

#include "client/account/scene_kinds.h"
#include "client/app/game_scene.h"
#include "client/net/response.h"
#include "core/per_app.h"

namespace orvane::inline client {
struct OrvaneLobbySceneOpenType;
}
namespace orvane::protocol {
struct SC_BOX_REWARD;
}  // namespace orvane::protocol

namespace orvane::lobby {

class LobbyUi;

/// The hub that every other scene returns to. It owns the main menu, greets the player with what has happened since
/// the last visit, and leads out to a match or a chest.
class Lobby final : public GameScene {
 public:
  static constexpr const char* kPath = "Prefabs/GameScenes/Scenes/Lobby";

  /// Null while there is no lobby, or it has no main menu.
  static Lobby* Current();

  LobbyUi& lobbyUi() const { return *m_lobbyUi; }

  /// Redraws the top bar and the battle page from the account.
  void RefreshViewModel();
  /// Recomputes the red dots.
  void NoticeUIInit();

  /// The play button: the tutorial for a newcomer, else the hero selection.
  void StartGame();
  /// Has the server open the chest in a slot, and goes to the scene that shows it.
  void BoxOpen(uint8_t slot);

  std::optional<bool> CheckEscapeScene() override { return false; }

 private:
  using OpenParameter = std::shared_ptr<OrvaneLobbySceneOpenType>;

  void OnCreated() override;
  void OnDestroyed() override;
  void OnSceneEnabled(const Entry& entry) override;
  void OnSceneDisabled(SceneType nextSceneType) override;
  void ConnectHooks();
  void LobbyInit();
  void CatchUpAfterMatch();

  // The opening steps.
  Routine LobbySceneOpenTypeData(LobbySceneOpenType openType, OpenParameter parameter);
  Routine NormalOpening();
  void RewardWinStreakKey();
  void ReturnSceneData(const OpenParameter& parameter);
  static void MatchDataReset();

  void OnOpenBox(const Response<protocol::SC_BOX_REWARD>& response);

  static inline PerApp<Ref<Lobby>> LobbyData;
  Ref<LobbyUi> m_lobbyUi;
};

}  // namespace orvane::lobby
