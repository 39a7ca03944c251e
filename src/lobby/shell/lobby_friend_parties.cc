/*
 * Carries one friend party at a time from request to match, with the same Lobby members serving
 * whichever role the player has. On the sending side the calls form a chain, CreateParty to
 * OnCreateParty to OnInviteParty, after which OnAcceptParty or OnRejectParty takes over. On the
 * receiving side a server notice fills the same members, and AcceptParty or RejectParty sends the
 * answer. `invitePlayerCode`, `partyGameMode`, `savedPartyGuid` and `arenaOption` must therefore
 * be set before a request that reads them. `matchSend` marks a party being sent and makes incoming
 * invitations be declined meanwhile.
 */
#include "client/account/client_data.h"
#include "client/account/lobby_hooks.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/dialog_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/game/socket_network.h"
#include "client/net/game/socket_network_listener.h"
#include "client/net/network_manager.h"
#include "client/net/rooms/matching_starter.h"
#include "client/theme/texts.h"
#include "lobby/eventmodes/party_dialogs.h"
#include "lobby/selection/invite_party_dialog.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"

// The parties of two friends: the inviter's side, which creates the party, invites and waits for the answer, and the
// invitee's, which is shown the invitation and answers it. An accepted friendly match goes on in the hero selection,
// an accepted event mode in the matching of that mode.

namespace orvane::lobby {
namespace {

// A name of its own, since the client has a game mode of that name too.
using PartyMode = protocol::GameMode;

// The code here only tells zero from nonzero: the invitee's dialog and EnterFriendlyMatch both
// test the option against 0.
constexpr uint8_t kFixedLevelsOption = 2;

bool IsEventMode(PartyMode mode) { return mode == PartyMode::MONSTER_JACK || mode == PartyMode::HERO_JACK; }

void ShowOverlay() { Loading::Instance().Show(LoadingType::Data); }
void HideOverlay() { Loading::Instance().Hide(); }

// "{0} {1}": the friend's name in its own words, then what happened.
std::string FriendlyMatchMessage(const std::string& name, const char* what) {
  return Etc("MainMenuRankFriendBattleinfoUINameText", name) + " " + Etc(what);
}

// Handlers are taken off by owner, so this also removes DeclineUnshownInvitation, which sits on
// the invite delegate under the same lobby.
void RemovePartyNoticeHandlers(SocketNetworkListener& listener, const Lobby& lobby) {
  listener.delegatePartyRecvInvite.Remove(&lobby);
  listener.delegatePartyRecvCancel.Remove(&lobby);
  listener.delegatePartyInvalidNotice.Remove(&lobby);
  listener.delegateRequestCreatePartyNotice.Remove(&lobby);
}

}  // namespace

void Lobby::ConnectFriendParties() {
  // The hooks are set before the server is looked up, so they work even when there is no socket
  // connection to listen to.
  LobbyHooks& hooks = LobbyHooks::Instance();
  hooks.MarkMatchSend = {this, [this] { matchSend = true; }};
  hooks.ClearMatchSend = {this, [this] { matchSend = false; }};
  hooks.SetRejectPartyCancelName = {this, [this](const std::string& name) { rejectPartyCancelName = name; }};

  SocketNetwork* server = NetworkManager::socketNetworkInstance();
  if (!server) return;
  SocketNetworkListener& listener = server->networkListener();
  // Removing first keeps a repeated connect from adding handlers twice. It also takes off the
  // handler left by DisconnectFriendParties; otherwise one invitation would be both shown and
  // declined.
  RemovePartyNoticeHandlers(listener, *this);
  listener.delegatePartyRecvInvite.Add(this, &Lobby::OnPartyInviteRecvCheck);
  listener.delegatePartyRecvCancel.Add(this, &Lobby::OnPartyCancelRecvCheck);
  listener.delegatePartyInvalidNotice.Add(this, &Lobby::OnRecvInvalidParty);
  listener.delegateRequestCreatePartyNotice.Add(this, &Lobby::OnRequestCreatePartyNotice);
}

// Away from the lobby an invitation cannot be shown, but its sender still hears that it was not.
void Lobby::DisconnectFriendParties() {
  SocketNetwork* server = NetworkManager::socketNetworkInstance();
  if (!server) return;
  SocketNetworkListener& listener = server->networkListener();
  RemovePartyNoticeHandlers(listener, *this);
  listener.delegatePartyRecvInvite.Add(this, &Lobby::DeclineUnshownInvitation);
}

// More than a test: it takes the overlay down whatever the result, and a failure also ends the
// sending state. A caller that goes on to another request has to show the overlay again, as
// OnCreateParty does.
bool Lobby::IsSuccessSocketResult(SocketResultType result) {
  HideOverlay();
  if (result != SocketResultType::Success) matchSend = false;
  return result == SocketResultType::Success;
}

// The inviter

void Lobby::CraetePartyForArena(const std::string& nickname, uint64_t playerCode) {
  // Raised before the dialog opens, so an invitation that arrives while the player is still
  // deciding is declined as busy.
  matchSend = true;
  const auto send = [this, nickname, playerCode](bool isCheckOption) {
    // Set before the request goes out, because OnCancelParty runs whatever action is stored here
    // once the server confirms a cancel.
    onCancelParty = {this, [this] {
                       matchSend = false;
                       if (inviteArenaDialog) inviteArenaDialog->CloseOnly();
                       inviteArenaDialog = nullptr;
                     }};
    arenaOption = isCheckOption ? kFixedLevelsOption : 0;
    CreateParty(PartyMode::ARENA, playerCode, nickname, {this, [this, nickname] {
                                                           // This runs only after both the create and the
                                                           // invite replies, and the dialog may have gone in
                                                           // the meantime.
                                                           if (!inviteArenaDialog) return;
                                                           inviteArenaDialog->SendArenaInvite(nickname);
                                                           m_friendMatchInviteDialog = inviteArenaDialog.Get();
                                                         }});
  };
  inviteArenaDialog = InvitePartyDialog::CreateInviteArena_Send(nickname, {this, send}, {this, &Lobby::CancelParty});
  // A touch beside the dialog closes it before anything was sent: nothing is under way any more.
  inviteArenaDialog->onClosedUnsent = {this, [this] { matchSend = false; }};
}

void Lobby::CreatePartyForEventMode(int32_t friendIndex) {
  matchSend = true;
  const FriendSocialDataPtr target =
      UserData().userFriends.FindFriendSocialList(protocol::FriendRequestType::AddFriend, friendIndex);
  if (!target) {
    matchSend = false;
    return;
  }
  // The event mode's counterpart of the arena cleanup. It may run before the waiting dialog
  // exists, hence the null check.
  onCancelParty = {this, [this] {
                     matchSend = false;
                     if (eventModeInviteDialog) eventModeInviteDialog->CloseOnly();
                     eventModeInviteDialog = nullptr;
                   }};
  const std::string nickname = target->nickName;
  // Unlike the arena flow, the waiting dialog is made only once the invitation has been sent;
  // until then the player sees just the loading overlay.
  CreateParty(UserData().userEvent.EventGameMode, target->playerCode, nickname,
              {this, [this, nickname] {
                 eventModeInviteDialog =
                     MessageDialog::CreateTimerDialog(Etc("EventModeInvitePartyTitle", nickname),
                                                      Etc("EventModeInvitePartyDesc"), {this, &Lobby::CancelParty});
                 m_friendMatchInviteDialog = eventModeInviteDialog.Get();
               }});
}

// The target, mode and completion are kept in members because the later steps run from server
// replies and read them there. `onComplete` runs only if both the create and the invite succeed.
void Lobby::CreateParty(PartyMode mode, uint64_t playerCode, const std::string& nickname, Action onComplete) {
  ShowOverlay();
  partyGameMode = mode;
  invitePlayerCode = playerCode;
  invitePlayerNick = nickname;
  onCompleteInvte = std::move(onComplete);
  GameServer().RequestPartyCreate({this, &Lobby::OnCreateParty});
}

void Lobby::OnCreateParty(const Response<protocol::SC_PARTY_CREATE>& response) {
  if (!IsSuccessSocketResult(response.result)) return;
  const protocol::SC_PARTY_CREATE& party = response.reply;
  savedPartyGuid = party.partyGuid;
  GameServer().partyData = {party.partyGuid, party.partyRegion, invitePlayerNick, invitePlayerCode};
  // The success check has just hidden the overlay, and a second request follows.
  ShowOverlay();
  GameServer().RequestPartyInvite({party.partyGuid, party.partyRegion, invitePlayerCode, arenaOption, partyGameMode},
                                  {this, &Lobby::OnInviteParty});
}

void Lobby::OnInviteParty(const Response<protocol::SC_PARTY_ACTION>& response) {
  // `matchSend` was already cleared by the check, so only the arena option is left to reset.
  if (!IsSuccessSocketResult(response.result)) return InitFriendAreanOption();
  // The answer handlers are in place before the waiting dialog is completed. Take() moves the
  // action out, so it runs once for each CreateParty.
  GameServer().OnInviteFriendCode({this, &Lobby::OnAcceptParty}, {this, &Lobby::OnRejectParty});
  onCompleteInvte.Take()();
}

// `partyGameMode`, stored when the party was created, picks the path: an arena party goes straight
// to the hero selection, an event mode first asks the server for its match.
void Lobby::OnAcceptParty(const protocol::SC_PARTY_ACTION_NOTICE& notice) {
  if (partyGameMode == PartyMode::ARENA) return ReadyArenaFriendly(notice.playerCode);
  if (IsEventMode(partyGameMode)) RequestPVEModeParty(UserData().userEvent.EventGameMode);
}

void Lobby::ReadyArenaFriendly(uint64_t friendCode) {
  HideOverlay();
  if (inviteArenaDialog) inviteArenaDialog->CloseOnly();
  EnterFriendlyMatch(friendCode);
}

// Both sides end here, the inviter from OnAcceptParty and the invitee from OnAcceptPartyReply. The
// friend's code and the arena option go into shared objects before the scene changes.
// `arenaOption` is the inviter's own choice on one side and the value from the notice on the
// other, so both enter with the same setting.
void Lobby::EnterFriendlyMatch(uint64_t friendCode) {
  ClientData::Instance().friendCode = friendCode;
  MainController& controller = MainController::Instance();
  controller.isFriendArenaOption = arenaOption != 0;
  if (controller.isFriendArenaOption) controller.LoadFriendArenaFixedStatData();
  OrvaneSceneManager::Instance().ChangeScene(SceneType::SelectCharacter,
                                             std::make_shared<OrvaneSceneParamsMatchRoom>(MatchSceneType::FriendMatch));
}

void Lobby::OnRejectParty(const protocol::SC_PARTY_ACTION_NOTICE& notice) {
  if (!NetworkManager::socketNetworkInstance()) return;
  // A refusal still cancels the party at the server. The waiting dialog closes later, when the
  // reply to that cancel runs `onCancelParty`.
  CancelParty();
  if (m_friendMatchRecvDialog) m_friendMatchRecvDialog->Close();
  m_friendMatchRecvDialog = MessageDialog::DoModal(Etc("EventModeRejectPartyText", notice.playerName), "");
}

// Local state is reset at once, but the waiting dialog stays until the server confirms:
// OnCancelParty runs the stored cleanup only on success.
void Lobby::CancelParty() {
  matchSend = false;
  InitFriendAreanOption();
  ShowOverlay();
  GameServer().RequestPartyCancel({invitePlayerCode, protocol::ErrorCode::S_OK}, {this, &Lobby::OnCancelParty});
}

void Lobby::OnCancelParty(const Response<protocol::SC_PARTY_ACTION>& response) {
  if (IsSuccessSocketResult(response.result)) onCancelParty();
}

// The option lives in two places, here for the requests and in the controller for the match, and
// both must be cleared, or the next friendly match could start with the old setting.
void Lobby::InitFriendAreanOption() {
  arenaOption = 0;
  MainController::Instance().isFriendArenaOption = false;
}

void Lobby::OnInvitePartyDialog(DialogBase* dialog) { m_friendMatchInviteDialog = dialog; }

// The name was left beforehand through the SetRejectPartyCancelName hook.
void Lobby::FriendPartyCancel() {
  ShowPartyMessage(FriendlyMatchMessage(rejectPartyCancelName, "MainMenuRankFriendBattleRejectUIText"));
}

// The message takes the place of an invitation or earlier message in `m_friendMatchRecvDialog`.
// While that reference is set, OnPartyInviteRecvCheck counts the player as busy.
void Lobby::ShowPartyMessage(const std::string& title) {
  if (m_friendMatchRecvDialog) m_friendMatchRecvDialog->Close();
  m_friendMatchRecvDialog = MessageDialog::DoModal(title, "");
}

// The invitee

// An invitation is shown only to a player who is idle in the lobby. Any other is declined with the reason, so that the
// friend who sent it is not left waiting for an answer that cannot come.
void Lobby::OnPartyInviteRecvCheck(const protocol::SC_PARTY_INVITE_NOTICE& notice) {
  // Every condition has to hold. The order matters for `m_lobbyUi`, which is checked for null
  // before its node is read, and a single open dialog of whatever kind is enough to decline.
  const bool isIdle = !matchSend && !m_friendMatchRecvDialog && !OrvaneSceneManager::Instance().isChangingScene() &&
                      Current() == this && m_lobbyUi && m_lobbyUi->node()->active() &&
                      DialogManager::Instance().DialogShowCount() < 1;
  if (!isIdle) return DeclineUnshownInvitation(notice);
  FriendInviteDialogQueue(notice);
}

void Lobby::DeclineUnshownInvitation(const protocol::SC_PARTY_INVITE_NOTICE& notice) {
  // Copied out of the notice because the reply handler runs later. The busy code sets this refusal
  // apart from the player's own, which RejectParty sends with S_OK.
  const uint64_t inviter = notice.playerCode;
  GameServer().RequestPartyReject({inviter, protocol::ErrorCode::INVITE_PARTY_TARGET_BUSY},
                                  {this, [inviter](const Response<protocol::SC_PARTY_ACTION>& response) {
                                     if (!response.ok()) LogDebug("The invitation of {} was not declined", inviter);
                                   }});
}

void Lobby::FriendInviteDialogQueue(const protocol::SC_PARTY_INVITE_NOTICE& notice) {
  // Both members get the inviter's code: `m_friendInviteCode` addresses the answer, and
  // `invitePlayerCode` is what RequestPVEModeParty later names as the other player.
  m_friendInviteCode = invitePlayerCode = notice.playerCode;
  partyGameMode = notice.mode;
  savedPartyGuid = notice.partyGuid;
  GameServer().partyData = {notice.partyGuid, notice.partyRegion, notice.playerName, notice.playerCode};
  arenaOption = notice.option;

  if (notice.mode == PartyMode::ARENA) {
    m_friendMatchRecvDialog = InvitePartyDialog::CreateInviteArena_Receive(
        notice.playerName, notice.option != 0, {this, &Lobby::AcceptParty}, {this, &Lobby::RejectParty});
  } else if (IsEventMode(notice.mode)) {
    // For an event mode, agreeing to the invitation only opens the hero choice; the acceptance is
    // sent from there. Either dialog can still refuse.
    const auto chooseHero = [this] {
      PartyChangeHeroDialog::DoModal({this, &Lobby::AcceptParty}, {this, &Lobby::RejectParty});
    };
    m_friendMatchRecvDialog =
        MessageDialog::DoModal(Etc("EventModeInvitedPartyText", notice.playerName), "",
                               MessageDialog::BtnType::OkCancel, {this, chooseHero}, {this, &Lobby::RejectParty});
  }
}

void Lobby::AcceptParty() {
  // Accepting and refusing share this latch, so a double press, or a refusal right after an
  // acceptance, sends one request only. The reply handlers release it.
  if (std::exchange(m_matchClick, true)) return;
  ShowOverlay();
  GameServer().RequestPartyAccept({m_friendInviteCode, protocol::ErrorCode::S_OK}, {this, &Lobby::OnAcceptPartyReply});
}

void Lobby::OnAcceptPartyReply(const Response<protocol::SC_PARTY_ACTION>& response) {
  HideOverlay();
  m_matchClick = false;
  // After a failure nothing else changes, and with the latch released another answer can be sent.
  if (!response.ok()) return;
  if (partyGameMode == PartyMode::ARENA) {
    EnterFriendlyMatch(response.reply.targetCode);
    if (m_friendMatchRecvDialog) m_friendMatchRecvDialog->Close();
  } else if (IsEventMode(partyGameMode)) {
    RequestPVEModeParty(UserData().userEvent.EventGameMode);
  }
}

void Lobby::RejectParty() {
  if (std::exchange(m_matchClick, true)) return;
  InitFriendAreanOption();
  ShowOverlay();
  GameServer().RequestPartyReject({m_friendInviteCode, protocol::ErrorCode::S_OK}, {this, &Lobby::OnRejectPartyReply});
}

void Lobby::OnRejectPartyReply(const Response<protocol::SC_PARTY_ACTION>& response) {
  HideOverlay();
  m_matchClick = false;
  if (response.ok() && m_friendMatchRecvDialog) m_friendMatchRecvDialog->Close();
}

void Lobby::OnPartyCancelRecvCheck(const protocol::SC_PARTY_ACTION_NOTICE& notice) {
  // With no dialog open there is no invitation on screen to withdraw, so the notice is dropped.
  if (!m_friendMatchRecvDialog) return;
  std::string title;
  if (partyGameMode == PartyMode::ARENA) {
    title = FriendlyMatchMessage(notice.playerName, "MainMenuRankFriendBattleCancleUIText");
    InitFriendAreanOption();
  } else if (IsEventMode(partyGameMode)) {
    title = Etc("EventModeCanceledPartyText", notice.playerName);
  }
  ShowPartyMessage(title);
}

// The invitation did not reach the friend, and the party made for it has ended: nothing is under way any more.
void Lobby::OnRecvInvalidParty(const protocol::SC_PARTY_INVALID_NOTICE& notice) {
  if (m_friendMatchInviteDialog) m_friendMatchInviteDialog->Close();
  m_friendMatchInviteDialog = nullptr;
  matchSend = false;
  InitFriendAreanOption();
  // S_OK means the party ended without an error to report; the state above is cleared either way,
  // just without a message.
  if (notice.errCode != protocol::ErrorCode::S_OK) {
    MessageDialog::DoModal(Tables().GetErrorText(ToUnderlying(notice.errCode)), "");
  }
}

// Both sides of an event-mode party enter the mode under the party, each naming the other.
void Lobby::RequestPVEModeParty(PartyMode mode) {
  // `savedPartyGuid` and `invitePlayerCode` were filled by OnCreateParty and CreateParty on one
  // side and by FriendInviteDialogQueue on the other. If A invites B, A sends B's code and B sends
  // A's, with the same party guid.
  const UserEvent& event = UserData().userEvent;
  protocol::CS_MODE_REQUEST_PVEMODE request{
      .mode = mode,
      .difficulty = event.IsBossJackPlay ? protocol::ModeDifficulty::BOSS : protocol::ModeDifficulty::NORMAL,
      .heroSkinID = MyCollection().SavedMobjackSkinId(),
      .partyGuid = savedPartyGuid,
      .partyPlayerCode = invitePlayerCode};
  ShowOverlay();
  GameServer().RequestPVEMode(request, {this, &Lobby::OnRequestPVEModeParty});
}

void Lobby::OnRequestPVEModeParty(const Response<protocol::SC_MODE_REQUEST_PVEMODE>& response) {
  HideOverlay();
  // The inviter has this waiting dialog to close; on the invitee's side the reference is normally
  // empty. The response is passed on whether it succeeded or not.
  if (eventModeInviteDialog) eventModeInviteDialog->CloseOnly();
  eventModeInviteDialog = nullptr;
  MatchingStarter::Instance().OnRequestPVEModeParty(response);
}

}  // namespace orvane::lobby
