#pragma once

#include <cstdint>
#include <memory>

#include "client/account/reward_records.h"
#include "client/account/scene_kinds.h"
#include "client/app/game_scene.h"
#include "client/net/response.h"
#include "core/per_app.h"

namespace orvane::inline client {
struct OrvaneLobbySceneOpenType;
}
namespace orvane::protocol {
struct SC_BOX_REWARD;
struct SC_EVENTMODE_INFO;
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

  /// The party or match request of this player that is under way.
  bool matchSend = false;

  LobbyUi& lobbyUi() const { return *m_lobbyUi; }

  /// Redraws the top bar and the battle page from the account.
  void RefreshViewModel();
  /// Recomputes the red dots.
  void NoticeUIInit();
  /// Counts the gold or the gems up over an amount that the account has just gained.
  void RefreshResourceCount(ResourceEffectType type, int64_t amount);
  /// Asks for a rating, if the account has just reached a level that calls for one.
  void RatePopupData();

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
  void CatchUpAfter(SceneType previous);
  void RequestEventModeInfo();

  // The opening steps.
  Routine LobbySceneOpenTypeData(LobbySceneOpenType openType, OpenParameter parameter);
  Routine NormalOpening();
  Routine RewardLeaguePopup();
  void RewardWinStreakKey();
  void ReturnSceneData(const OpenParameter& parameter);

  void OnOpenBox(const Response<protocol::SC_BOX_REWARD>& response);

  static inline PerApp<Ref<Lobby>> LobbyData;
  Ref<LobbyUi> m_lobbyUi;
};

}  // namespace orvane::lobby
