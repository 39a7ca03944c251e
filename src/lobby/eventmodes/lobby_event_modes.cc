/*
 * Takes the player from the event button into a match, alone or with a guild party. The way alone
 * goes through the level limit and the choice of a hero to MatchingStarter. A party is created or
 * joined by room key, its standby room is kept up to date by the server's notices, and the start
 * notice closes the room and hands the game's room key to the matching. guildPartyRoomKey names
 * the party in the requests that follow, and isStartedEventModeGame makes late notices of players
 * and heroes go unheeded once the game has started.
 */
#include <string>

#include "client/account/lobby_hooks.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/game_scene.h"
#include "client/app/loading.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/game/socket_network.h"
#include "client/net/game/socket_network_listener.h"
#include "client/net/game/socket_network_requester.h"
#include "client/net/network_manager.h"
#include "client/net/rooms/matching_starter.h"
#include "lobby/eventmodes/event_mode_popups.h"
#include "lobby/eventmodes/party_dialogs.h"
#include "lobby/shell/battle_ui.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "lobby/wanted/wanted_entry.h"

// The lobby's way into the event modes: a game alone, and the guild's parties.

namespace orvane::lobby {
namespace {

using protocol::ModeErrorCode;

// Added to the time of the party's creation, this gives the end that the standby room counts down
// to.
constexpr int64_t kPartyLife = 2 * kTicksPerMinute;

protocol::ModeDifficulty DifficultyOf(bool isBossjack) {
  return isBossjack ? protocol::ModeDifficulty::BOSS : protocol::ModeDifficulty::NORMAL;
}

void ShowModeError(ModeErrorCode code) {
  MessageDialog::DoModal(Tables().GetEventModeText(code), "", MessageDialog::BtnType::Ok);
}

void ShowTransportError(SocketResultType result) {
  // A canceled request is no error to the player, so it passes without a message.
  if (result == SocketResultType::Canceled) return;
  MessageDialog::DoModal(GenericErrorText(EnumName(result)), "", MessageDialog::BtnType::Ok);
}

}  // namespace

void Lobby::ConnectEventModes() {
  LobbyHooks& hooks = LobbyHooks::Instance();
  hooks.SetEventModeAdmission = {m_lobbyUi->BattleUI, &BattleUi::RefreshEventModes};
  hooks.RequestEventModeInfo = {this, &Lobby::RequestEventModeInfo};
  hooks.IsPartyStandbyShown = {this, [this] { return static_cast<bool>(partyRoomDialog); }};
  m_lobbyUi->BattleUI->onStartEventMode = {this, &Lobby::OnClickEventMode};

  MatchingStarter& starter = MatchingStarter::Instance();
  // Removing the lobby's own handler first keeps a second call from adding another, which would
  // open two popups for one search.
  starter.onSearchStarted.Remove(this);
  starter.onSearchStarted.Add(this, [this](bool isBossjack) {
    m_matchingPopup = DidezovUrazPopup::CreateTimerDialog(
        {this, [] { MatchingStarter::Instance().RequestCancelMatching(); }}, isBossjack);
  });
  starter.onSearchEnded.Remove(this);
  starter.onSearchEnded.Add(this, [this](bool canceled) {
    // The popup may be gone before the search ends, hence the test.
    if (m_matchingPopup) m_matchingPopup->CloseOnly(canceled);
  });
}

// The lobby answers a push only while it is the scene on show and its main menu is up: a menu kept hidden for the
// return from another scene does not count.
bool Lobby::IsLobbyNetworkState() const {
  const OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
  return Current() == this && scenes.currentSceneType() == SceneType::Lobby && !scenes.isChangingScene() &&
         m_lobbyUi->activeAndEnabled();
}

// A mode whose match this game does not hold yet is coming soon, however its window stands. Each mode opens at the
// account level its settings name, the boss's games at the boss's own limit, before any list is shown.
void Lobby::OnClickEventMode(bool isBossjack) {
  const protocol::GameMode mode = UserData().userEvent.EventGameMode;
  if (mode == protocol::GameMode::WANTED) {
    return UserData().HandleEnterEventModeUserLevelLimit(mode, {this, [this] { OpenWantedMode(*this); }});
  }
  // Every mode but WANTED and HERO_JACK is taken to the DidezovUraz scene, so a mode with a scene
  // of its own needs a case here.
  const SceneType scene = mode == protocol::GameMode::HERO_JACK ? SceneType::HeroJack : SceneType::DidezovUraz;
  if (!FindSceneInfo(scene)) {
    DidezovUrazCommingSoonPopup::DoModal(mode);
    return;
  }
  // Only prepared here: the limit checks below decide whether it runs, and the matching starts no
  // earlier than the hero dialog's confirmation.
  const Action chooseHero{this, [this, isBossjack] {
                            PartyChangeHeroDialog::DoModal({this, [this, isBossjack] { StartEventMode(isBossjack); }},
                                                           nullptr);
                          }};
  if (isBossjack) return UserData().HandleBossjackLimit(chooseHero);
  UserData().HandleEnterEventModeUserLevelLimit(mode, chooseHero);
}

void Lobby::StartEventMode(bool isBossjack) {
  MatchingStarter::Instance().RequestPVEModeSolo(MyCollection().SavedMobjackSkinId(), nullptr, isBossjack);
}

// Guild parties

void Lobby::CreateGuildPartyForEventMode(bool isBossjack) {
  UserEvent& event = UserData().userEvent;
  event.IsBossJackPlay = isBossjack;
  // Left over from an earlier game, a true value would make the update notices of the new party be
  // ignored.
  isStartedEventModeGame = false;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestCreateGuildPartyInPVEMode(
      {event.EventGameMode, DifficultyOf(isBossjack), MyCollection().SavedMobjackSkinId()},
      {this, &Lobby::OnRequestCreateGuildPartyInPVEMode});
}

void Lobby::OnRequestCreateGuildPartyInPVEMode(const Response<protocol::SC_MODE_CREATEPARTY_PVEMODE>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  if (response.reply.modeErrorCode != ModeErrorCode::Success) return ShowModeError(response.reply.modeErrorCode);

  // Kept before the room opens, because the room's leave and start actions send this key.
  guildPartyRoomKey = response.reply.roomKey;
  OpenPartyRoom(true);
  // A first reckoning from the present server time; the next update notice replaces it with the
  // party's own creation time.
  partyRoomDialog->InitTimer(ServerNow() + kPartyLife);
  TakePartyNotices();
}

void Lobby::OpenPartyRoom(bool isHost) {
  partyRoomDialog = PartyStandbyDialog::DoModal({this, &Lobby::RequestLeaveGuildPartyInPVEMode});
  // The host alone gets the start action, and its own hero and name at once; a member's room is
  // filled by the update that opened it.
  if (isHost) {
    partyRoomDialog->InitHost({this, &Lobby::StartGuildPartyInPVEMode}, MyCollection().SavedMobjackSkinId(),
                              MyAccount().nickName);
  }
  partyRoomDialog->Show();
}

// Needed on the host's side, where the create request carries no notice handlers; a joining member
// passes the same three along with its request.
void Lobby::TakePartyNotices() {
  SocketNetworkListener& listener = GameServer().networkListener();
  listener.delegateRequestUpdatePartyNotice = {this, &Lobby::OnRequestUpdatePartyNotice};
  listener.delegateRequestStartPartyNotice = {this, &Lobby::OnRequestStartPartyNotice};
  listener.delegateRequestChangeHeroSkinInPartyNotice = {this, &Lobby::OnRequestChangeHeroSkinInPartyNotice};
}

void Lobby::JoinGuildPartyForEventMode(const std::string& roomKey, bool isBossjack) {
  isStartedEventModeGame = false;
  UserEvent& event = UserData().userEvent;
  event.IsBossJackPlay = isBossjack;
  // Set before the request goes out, so that a quick answer finds it. It reports a refusal but
  // opens no room: that is left to the update notice marked as entering.
  GameServer().networkListener().delegateRequestEnterPartyAck = {this,
                                                                 [](const protocol::SC_MODE_ENTERPARTY_PVEMODE& reply) {
                                                                   Loading::Instance().Hide();
                                                                   if (reply.modeErrorCode != ModeErrorCode::Success)
                                                                     ShowModeError(reply.modeErrorCode);
                                                                 }};
  guildPartyRoomKey = roomKey;
  Loading::Instance().Show(LoadingType::Data);
  // It goes past the queue, so while the session is being taken up again it is not sent at all: the server would
  // refuse it on a connection not attached yet, and that refusal would fail the attach under way.
  const bool sent = GameServer().IsSessionAttached() &&
                    GameServer().networkRequester().RequestEnterGuildPartyInPVEMode(
                        {event.EventGameMode, DifficultyOf(isBossjack), roomKey, MyCollection().SavedMobjackSkinId()},
                        {this, &Lobby::OnRequestUpdatePartyNotice}, {this, &Lobby::OnRequestStartPartyNotice},
                        {this, &Lobby::OnRequestChangeHeroSkinInPartyNotice});
  // No answer will come for a request that was not sent, so the loading screen is taken down here
  // and the player is told of a lost connection.
  if (!sent) {
    Loading::Instance().Hide();
    ShowTransportError(SocketResultType::FailedDisconnected);
  }
}

// The answer to a leave request: it carries the same record as a pushed update and is treated as
// one, apart from failures of the transport.
void Lobby::OnRequestUpdatePartyResult(const Response<protocol::SC_MODE_UPDATEPARTY_PVEMODE>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return ShowTransportError(response.result);
  OnRequestUpdatePartyNotice(response.reply);
}

void Lobby::OnRequestUpdatePartyNotice(const protocol::SC_MODE_UPDATEPARTY_PVEMODE& notice) {
  // Outside the lobby, or once the game has started, the party's room must not come up again.
  if (!IsLobbyNetworkState() || isStartedEventModeGame) return;
  Loading::Instance().Hide();
  if (notice.modeErrorCode != ModeErrorCode::Success) return ShowModeError(notice.modeErrorCode);

  const protocol::MODE_GUILDPARTY_INFO& party = notice.partyInfo;
  // Looked at before the entering mark, so a party that has broken up does not open a room.
  if (party.disbandment) return OnDisbandGuildParty();
  // A joining player gets the room here, as host if the party's master is the player's own code.
  if (party.isEntering && !partyRoomDialog) OpenPartyRoom(party.master == MyAccount().playerCode);
  // After leaving there is no room, and later updates of the players are dropped.
  if (!partyRoomDialog) return;
  partyRoomDialog->UpdatePlayers(party.master, MyAccount().playerCode, party.members);
  // Counted from the creation, not from the joining: a member who enters 30 seconds after it sees
  // 90 seconds left.
  partyRoomDialog->InitTimer(party.creationTime + kPartyLife);
}

void Lobby::OnDisbandGuildParty() {
  guildPartyRoomKey.clear();
  if (partyRoomDialog) partyRoomDialog->Close();
  partyRoomDialog = nullptr;
  // The key and the room are given up wherever the player is, but the message is shown in the
  // lobby alone.
  if (IsLobbyNetworkState()) {
    MessageDialog::DoModal(Etc("EventModeGuildPartyBreakText"), "", MessageDialog::BtnType::Ok);
  }
}

void Lobby::RequestLeaveGuildPartyInPVEMode() {
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestLeavePartyNotice({guildPartyRoomKey}, {this, &Lobby::OnRequestUpdatePartyResult});
  // Let go before the answer comes, so the update in that answer finds no room to fill.
  partyRoomDialog = nullptr;
}

void Lobby::StartGuildPartyInPVEMode() {
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestStartGuildPartyInPVEMode({guildPartyRoomKey}, {this, &Lobby::OnRequestStartPartyResult});
}

void Lobby::OnRequestStartPartyResult(const Response<protocol::SC_MODE_STARTPARTY_PVEMODE>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return ShowTransportError(response.result);
  OnRequestStartPartyNotice(response.reply);
  // The notice handler has already shown the error, and a party that did not start is not left.
  if (response.reply.modeErrorCode != ModeErrorCode::Success) return;
  // The starter leaves the party once the matching is under way. A successful answer changes
  // nothing more, because isStartedEventModeGame is set by then.
  GameServer().RequestLeavePartyNotice({guildPartyRoomKey}, {this, &Lobby::OnRequestUpdatePartyResult});
}

// A member of the guild has opened a party: the main menu tells of it while the lobby is there to answer.
void Lobby::OnRequestCreatePartyNotice(const protocol::NoFields& /*notice*/) {
  if (IsLobbyNetworkState()) m_lobbyUi->ShowGuildPartyNotice();
}

// Every member hears this, and goes on to the matching with the game's room key as its party.
void Lobby::OnRequestStartPartyNotice(const protocol::SC_MODE_STARTPARTY_PVEMODE& notice) {
  Loading::Instance().Hide();
  if (notice.modeErrorCode != ModeErrorCode::Success) return ShowModeError(notice.modeErrorCode);
  if (partyRoomDialog) partyRoomDialog->Close();
  partyRoomDialog = nullptr;
  // Set before the matching is requested, so that party updates arriving from here on are ignored.
  isStartedEventModeGame = true;
  // The game's room key names the party, and each member names itself.
  savedPartyGuid = notice.gameRoomKey;
  invitePlayerCode = MyAccount().playerCode;
  RequestPVEModeParty(UserData().userEvent.EventGameMode);
}

void Lobby::ChangeHeroSkinInParty() {
  // Stays false while the request is under way; the hero list waits for it to turn true.
  IsChangeHeroSkinInParty = false;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestChangeHeroSkinInParty({guildPartyRoomKey, MyCollection().SavedMobjackSkinId()},
                                            {this, &Lobby::OnRequestChangeHeroSkinInParty});
}

// Whatever the answer, the hero list that waits for it may close.
void Lobby::OnRequestChangeHeroSkinInParty(const Response<protocol::SC_MODE_CHANGE_HEROSKIN_INPARTY>& response) {
  IsChangeHeroSkinInParty = true;
  Loading::Instance().Hide();
  if (!response.ok()) return;
  if (response.reply.modeErrorCode != ModeErrorCode::Success) return ShowModeError(response.reply.modeErrorCode);
  // The reply has the same record as the notice the other members get, so one handler updates the
  // room for both.
  OnRequestChangeHeroSkinInPartyNotice(response.reply);
  GameServer().networkListener().delegateRequestChangeHeroSkinInPartyNotice = {
      this, &Lobby::OnRequestChangeHeroSkinInPartyNotice};
}

void Lobby::OnRequestChangeHeroSkinInPartyNotice(const protocol::SC_MODE_CHANGE_HEROSKIN_INPARTY& notice) {
  // The same rule as for the party's updates: a change of hero matters only in the lobby and
  // before the start.
  if (!IsLobbyNetworkState() || isStartedEventModeGame) return;
  Loading::Instance().Hide();
  if (notice.modeErrorCode != ModeErrorCode::Success) return ShowModeError(notice.modeErrorCode);
  if (partyRoomDialog) partyRoomDialog->UpdateSkins(notice.memberInfo.members);
}

}  // namespace orvane::lobby
