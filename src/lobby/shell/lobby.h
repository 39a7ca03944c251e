#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "client/account/scene_kinds.h"
#include "client/app/game_scene.h"
#include "client/net/response.h"
#include "core/per_app.h"

namespace orvane::inline client {
struct OrvaneLobbySceneOpenType;
}
namespace orvane::protocol {
struct SC_BOX_REWARD;
struct SC_MODE_CREATEPARTY_PVEMODE;
struct SC_MODE_UPDATEPARTY_PVEMODE;
struct SC_MODE_STARTPARTY_PVEMODE;
struct SC_MODE_CHANGE_HEROSKIN_INPARTY;
}  // namespace orvane::protocol

namespace orvane::lobby {

class DidezovUrazPopup;
class LobbyUi;
class PartyStandbyDialog;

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

  // The event modes, in lobby_event_modes.cc.

  /// The entry of the battle page, once the tickets have been checked: the hero list, and then the matching.
  void OnClickEventMode(bool isBossjack);
  /// The matching of a game alone, with the saved hero of the event modes.
  void StartEventMode(bool isBossjack);
  /// From the guild's event page and its chat.
  void CreateGuildPartyForEventMode(bool isBossjack);
  void JoinGuildPartyForEventMode(const std::string& roomKey, bool isBossjack);
  void StartGuildPartyInPVEMode();
  void RequestLeaveGuildPartyInPVEMode();
  /// Tells the party of the saved hero of the event modes.
  void ChangeHeroSkinInParty();

  std::string guildPartyRoomKey;
  Ref<PartyStandbyDialog> partyRoomDialog;
  bool isStartedEventModeGame = false;
  /// Cleared while a change of hero is on its way to the party, so that the hero list waits for it.
  bool IsChangeHeroSkinInParty = true;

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

  void ConnectEventModes();
  bool IsLobbyNetworkState() const;
  void OpenPartyRoom(bool isHost);
  void TakePartyNotices();
  void OnRequestCreateGuildPartyInPVEMode(const Response<protocol::SC_MODE_CREATEPARTY_PVEMODE>& response);
  void OnRequestUpdatePartyResult(const Response<protocol::SC_MODE_UPDATEPARTY_PVEMODE>& response);
  void OnRequestUpdatePartyNotice(const protocol::SC_MODE_UPDATEPARTY_PVEMODE& notice);
  void OnRequestStartPartyResult(const Response<protocol::SC_MODE_STARTPARTY_PVEMODE>& response);
  void OnRequestStartPartyNotice(const protocol::SC_MODE_STARTPARTY_PVEMODE& notice);
  void OnRequestChangeHeroSkinInParty(const Response<protocol::SC_MODE_CHANGE_HEROSKIN_INPARTY>& response);
  void OnRequestChangeHeroSkinInPartyNotice(const protocol::SC_MODE_CHANGE_HEROSKIN_INPARTY& notice);
  void OnDisbandGuildParty();

  static inline PerApp<Ref<Lobby>> LobbyData;
  Ref<LobbyUi> m_lobbyUi;
  Ref<DidezovUrazPopup> m_matchingPopup;
};

}  // namespace orvane::lobby
