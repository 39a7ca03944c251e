#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "client/account/scene_kinds.h"
#include "client/app/game_scene.h"
#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "core/per_app.h"
#include "protocol/common.h"

namespace orvane::inline client {
struct OrvaneLobbySceneOpenType;
class MessageDialog;
}  // namespace orvane::inline client
namespace orvane::protocol {
struct NoFields;
struct SC_BOX_REWARD;
struct SC_MODE_CREATEPARTY_PVEMODE;
struct SC_MODE_UPDATEPARTY_PVEMODE;
struct SC_MODE_STARTPARTY_PVEMODE;
struct SC_MODE_CHANGE_HEROSKIN_INPARTY;
struct SC_MODE_REQUEST_PVEMODE;
struct SC_PARTY_CREATE;
struct SC_PARTY_ACTION;
struct SC_PARTY_INVITE_NOTICE;
struct SC_PARTY_ACTION_NOTICE;
struct SC_PARTY_INVALID_NOTICE;
}  // namespace orvane::protocol

namespace orvane::lobby {

class DidezovUrazPopup;
class InvitePartyDialog;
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
  /// Asks again for what a match may have changed: the event modes' windows, the experience and the rivals.
  void CatchUpAfterMatch();
  /// Asks which event mode runs now and in what window, and redraws its entry.
  void RequestEventModeInfo();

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

  // The friend parties, in lobby_friend_parties.cc.

  /// Invites a friend to a friendly arena match, once the player has confirmed it in the dialog.
  void CraetePartyForArena(const std::string& nickname, uint64_t playerCode);
  /// Invites the friend at that place of the friend list to a party of the running event mode.
  void CreatePartyForEventMode(int32_t friendIndex);
  /// Creates a party and invites the friend to it; `onComplete` runs once the invitation has gone out.
  void CreateParty(protocol::GameMode mode, uint64_t playerCode, const std::string& nickname, Action onComplete);
  /// Gives up the party that this player has formed.
  void CancelParty();
  /// The invitee's answers.
  void AcceptParty();
  void RejectParty();
  void InitFriendAreanOption();
  /// The invitee has accepted a friendly match: both go to the hero selection.
  void ReadyArenaFriendly(uint64_t friendCode);
  /// Enters the event mode as the party of two.
  void RequestPVEModeParty(protocol::GameMode mode);
  /// Says that the friend has declined the friendly match.
  void FriendPartyCancel();
  void OnInvitePartyDialog(DialogBase* dialog);

  /// A party or match request of this player is under way; incoming invitations are ignored meanwhile.
  bool matchSend = false;
  /// The lobby was opened from a guild boss raid, so the guild tab opens the guild window on its raid page.
  bool IsPlayedGuildBossRaid = false;
  std::string rejectPartyCancelName;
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

  void ConnectFriendParties();
  void DisconnectFriendParties();
  bool IsSuccessSocketResult(SocketResultType result);
  void OnCreateParty(const Response<protocol::SC_PARTY_CREATE>& response);
  void OnInviteParty(const Response<protocol::SC_PARTY_ACTION>& response);
  void OnCancelParty(const Response<protocol::SC_PARTY_ACTION>& response);
  void OnAcceptPartyReply(const Response<protocol::SC_PARTY_ACTION>& response);
  void OnRejectPartyReply(const Response<protocol::SC_PARTY_ACTION>& response);
  void OnAcceptParty(const protocol::SC_PARTY_ACTION_NOTICE& notice);
  void OnRejectParty(const protocol::SC_PARTY_ACTION_NOTICE& notice);
  void OnPartyInviteRecvCheck(const protocol::SC_PARTY_INVITE_NOTICE& notice);
  void DeclineUnshownInvitation(const protocol::SC_PARTY_INVITE_NOTICE& notice);
  void OnRequestCreatePartyNotice(const protocol::NoFields& notice);
  void FriendInviteDialogQueue(const protocol::SC_PARTY_INVITE_NOTICE& notice);
  void OnPartyCancelRecvCheck(const protocol::SC_PARTY_ACTION_NOTICE& notice);
  void OnRecvInvalidParty(const protocol::SC_PARTY_INVALID_NOTICE& notice);
  void OnRequestPVEModeParty(const Response<protocol::SC_MODE_REQUEST_PVEMODE>& response);
  /// Opens the hero selection for the friendly match, at fixed levels when the invitation said so.
  void EnterFriendlyMatch(uint64_t friendCode);
  void ShowPartyMessage(const std::string& title);

  static inline PerApp<Ref<Lobby>> LobbyData;
  // The friend party, on either side.
  Ref<InvitePartyDialog> inviteArenaDialog;
  uint8_t arenaOption = 0;
  protocol::GameMode partyGameMode = protocol::GameMode::NONE;
  std::string savedPartyGuid;
  uint64_t invitePlayerCode = 0;
  std::string invitePlayerNick;
  Action onCompleteInvte;
  Action onCancelParty;
  Ref<MessageDialog> eventModeInviteDialog;
  uint64_t m_friendInviteCode = 0;
  Ref<DialogBase> m_friendMatchInviteDialog;
  Ref<DialogBase> m_friendMatchRecvDialog;
  /// An answer to an invitation is on its way.
  bool m_matchClick = false;

  Ref<LobbyUi> m_lobbyUi;
  Ref<DidezovUrazPopup> m_matchingPopup;
};

}  // namespace orvane::lobby
