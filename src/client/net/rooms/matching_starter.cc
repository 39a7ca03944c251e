/*
 * Leads the player from choosing an event mode to its scene through a chain of requests to three
 * servers. The game server's answer says where the match server is, the search runs there, and the
 * key of the room found goes back to the game server, which returns the members and the relay's
 * address. Then the scene opens, and ConnectRelayEnterGameRoom joins the room on the relay. The
 * play guid, room key and relay address are stored between the steps, so the steps work only in
 * this order. A step that fails ends in CancelMatching, which takes down the whole chain.
 */
#include "client/net/rooms/matching_starter.h"

#include "client/account/lobby_hooks.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/assets/sound_manager.h"
#include "client/net/network_manager.h"
#include "client/net/peer/game_network.h"
#include "client/net/play_guid.h"
#include "client/net/rooms/match_network.h"
#include "client/net/rooms/relay_network.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"

namespace orvane::inline client {
namespace {

/// Time for the rest of the room to follow its first player.
constexpr float kJoinSettleSeconds = 1;

void OpenEventScene() {
  const protocol::GameMode mode = UserData().userEvent.EventGameMode;
  // Only these two modes have a scene here. With another one the player is sent back to the lobby,
  // and no dialog is closed.
  if (mode != protocol::GameMode::HERO_JACK && mode != protocol::GameMode::MONSTER_JACK) {
    return EventModeErrorHandler::ExitToLobby();
  }
  EventAggregator::Publish(events::GuildMainDialogClose{});
  OrvaneSceneManager::Instance().ChangeScene(mode == protocol::GameMode::HERO_JACK ? SceneType::HeroJack
                                                                                   : SceneType::DidezovUraz);
}

}  // namespace

/// Whether the matching goes on after this answer. If not, it has been cancelled.
template <class Reply>
bool MatchingStarter::Accept(const Response<Reply>& response) {
  // Hidden before the outcome is examined, so that a failure cannot leave the loading screen up.
  Loading::Instance().Hide();
  if (!response.ok()) {
    // Cancels without a message, because a failed response has been explained to the player
    // elsewhere.
    CancelMatching();
    return false;
  }
  if (response.reply.modeErrorCode == protocol::ModeErrorCode::Success) return true;
  // The request itself succeeded and the refusal is inside the reply, so nobody has told the
  // player yet. This cancels and also shows the reason.
  HandleModeError(response.reply.modeErrorCode);
  return false;
}

void MatchingStarter::RequestPVEModeSolo(uint32_t skinId, Action onRequest, bool isBossjack) {
  UserEvent& event = UserData().userEvent;
  // Stored as well as sent, because StartSearch reads it again when it announces the search.
  event.IsBossJackPlay = isBossjack;

  protocol::CS_MODE_REQUEST_PVEMODE request;
  request.mode = event.EventGameMode;
  request.difficulty = isBossjack ? protocol::ModeDifficulty::BOSS : protocol::ModeDifficulty::NORMAL;
  request.heroSkinID = skinId;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestPVEMode(request, {this, [this, onRequest](const auto& response) {
                                          // Runs on every answer, good or bad, and before the
                                          // answer is handled.
                                          onRequest();
                                          OnRequestPVEModeParty(response);
                                        }});
}

void MatchingStarter::OnRequestPVEModeParty(const Response<protocol::SC_MODE_REQUEST_PVEMODE>& response) {
  if (!Accept(response)) return;

  // A match network that still exists belongs to an earlier search, which is reported as ended
  // before a new one is set up. The argument says whether the search was cancelled; CancelMatching
  // passes true.
  if (NetworkManager::matchNetworkInstance()) onSearchEnded(false);
  m_playGuid = response.reply.playGuid;
  const auto onFailed = [this] {
    // StartSearch would hide the loading screen, but it is not reached when the connection fails.
    Loading::Instance().Hide();
    HandleClientError(EventModeClientErrorCode::ConnectFailed_Matchnetwork);
  };
  Loading::Instance().Show(LoadingType::Data);
  NetworkManager::Instance().MatchNetworkInit().Initialize(response.reply, {this, &MatchingStarter::StartSearch},
                                                           {this, onFailed});
}

void MatchingStarter::StartSearch() {
  Loading::Instance().Hide();
  // Both event modes play under this one.
  MainController::Instance().GameModeChange(GameMode::DidezovUraz);

  // Can be dereferenced because this method runs as the success callback of that very network.
  MatchNetwork& match = *NetworkManager::matchNetworkInstance();
  // Added only once the connection is up. A failure before that is reported through onFailed, so
  // the player does not get both messages.
  match.networkListener().delegateDisconnect.Add(this, [this] { CancelMatchingPopup("MsgDisconnectInfo"); });
  // The answer may take as long as an opponent does, so the loading screen is already gone and the
  // search is announced right after sending.
  match.MatchingResult({.cancel = false, .playGuid = m_playGuid}, {this, &MatchingStarter::OnMatchingResult});
  onSearchStarted(UserData().userEvent.IsBossJackPlay);
}

void MatchingStarter::OnMatchingResult(const Response<protocol::SC_MODE_REQUEST_MATCHING>& response) {
  if (!Accept(response)) return;
  // Needed twice: for the game server's room request here and later for entering the room on the
  // relay.
  m_gameRoomKey = response.reply.gameRoomKey;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestEnterRoom({m_gameRoomKey}, {this, &MatchingStarter::OnRequestEnterRoom});
}

void MatchingStarter::OnRequestEnterRoom(const Response<protocol::SC_MODE_REQUEST_ENTERROOM>& response) {
  if (!Accept(response)) return;
  const protocol::SC_MODE_REQUEST_ENTERROOM& room = response.reply;
  // An answer can report success and still lack the relay's address. It is turned down before any
  // of the room's data is stored.
  if (room.relayServerAddr.empty() || room.relayServerName.empty()) return CancelMatchingPopup("PopupServerErrorDesc");

  // Kept apart from roomInfo.RandomSeed, which FillRoom works out from the members' guids.
  m_mapSeed = room.seed;
  m_relayServerAddr = room.relayServerAddr;
  m_relayServerName = room.relayServerName;
  // Clears what an earlier match left behind, so that the first join of this one starts a fresh
  // wait.
  ForgetJoinedPlayers();
  FillRoom(room.memberGameData);
  NetworkManager::Instance().MatchNetworkReset();
  onSearchEnded(false);
  PlaySFX("BGM_match_success");
  OpenEventScene();
}

void MatchingStarter::FillRoom(const std::vector<protocol::MODE_MEMBER_GAMEDATA>& members) const {
  RoomInfo& room = MainController::Instance().roomInfo;
  room.Reset();
  for (const protocol::MODE_MEMBER_GAMEDATA& member : members) {
    // Read before the seat is added, so it equals the seat's place in Players: 0 for the first
    // member, 1 for the second.
    const int32_t index = room.PlayerCount();
    PlayModeType playMode = member.isAIPlayer ? PlayModeType::AI : PlayModeType::Remote;
    // The member with this client's guid becomes the local seat, whatever the AI flag chose above.
    if (member.playGuid == m_playGuid) {
      playMode = PlayModeType::Local;
      room.LocalPlayerIdx = index;
      room.PlayGUID = m_playGuid;
    }
    room.AddPlayer({})->Initialize(member, index, playMode);
    // Relies on the Reset above having set the seed to 0. A share is the sum of the guid's UTF-16
    // units: guids "ab" and "c" give 97 + 98 = 195 and 99, so the seed is 294 in whichever order
    // the members come.
    room.RandomSeed += SeedShareOf(member.playGuid);
  }
}

// Uses the address that OnRequestEnterRoom has stored, so a room must have been found first.
void MatchingStarter::ConnectRelayEnterGameRoom() {
  const auto onFailed = [this] { HandleClientError(EventModeClientErrorCode::ConnectFailed_Relaynetwork); };
  NetworkManager::Instance().RelayNetworkInit().Initialize(
      m_relayServerAddr, m_relayServerName, {this, &MatchingStarter::RequestEnterGameRoom}, {this, onFailed});
}

RelayNetwork& MatchingStarter::PrepareRelay() {
  GameNetwork::Instance().SetNetwork(GameNetwork::NetworkType::Remote);
  RelayNetwork& relay = *Ref<RelayNetwork>(NetworkManager::relayNetworkInstance());
  // Assignment replaces the earlier handler. Both ways of entering come through here, and with Add
  // a second entry would handle each join twice.
  relay.networkListener().delegateJoinRoomPlayer = {this, &MatchingStarter::OnJoinRoomPlayer};
  return relay;
}

void MatchingStarter::RequestEnterGameRoom() {
  PrepareRelay().EnterGameRoom({m_gameRoomKey, m_playGuid}, {this, &MatchingStarter::OnEnterGameRoom});
}

// Hands the reply to the caller instead of OnEnterGameRoom, so the caller has to deal with a mode
// error itself.
void MatchingStarter::RequestEnterGameRoomImmediately(ReplyHandler<protocol::SC_MODE_ENTER_GAMEROOM> onReply) {
  PrepareRelay().EnterGameRoomImmediately({m_gameRoomKey, m_playGuid}, std::move(onReply));
}

void MatchingStarter::OnEnterGameRoom(const Response<protocol::SC_MODE_ENTER_GAMEROOM>& response) {
  // The relay was let go on purpose, by one who has told the player why.
  if (response.result == SocketResultType::Canceled) return;
  if (!response.ok()) return HandleClientError(EventModeClientErrorCode::EneterRoomFailed_Relay);
  // Success needs no action here; the joins pushed by the relay carry the match forward.
  if (response.reply.modeErrorCode != protocol::ModeErrorCode::Success) HandleModeError(response.reply.modeErrorCode);
}

void MatchingStarter::OnJoinRoomPlayer(const protocol::SC_JOIN_ROOM_PLAYER& push) {
  // Stands before the early return, so the ticket is spent even if another player's join has
  // already started the wait.
  if (push.playGuid == m_playGuid) MyAccount().ConsumeEventModeTicket();
  // The first join starts the wait and later ones change nothing. Joins at 0, 0.4 and 0.9 seconds
  // give one onJoinRoomPlayer at 1 second, and a join at 3 seconds is ignored.
  if (m_isJoinedRoomPlayer || m_joinWait.running()) return;
  m_joinWait = CallAfter(kJoinSettleSeconds, {this, [this] {
                                                m_isJoinedRoomPlayer = true;
                                                onJoinRoomPlayer();
                                              }});
}

// Both parts are needed, as a running wait or a set flag would each make OnJoinRoomPlayer ignore
// the next match's players.
void MatchingStarter::ForgetJoinedPlayers() {
  m_joinWait.Stop();
  m_isJoinedRoomPlayer = false;
}

void MatchingStarter::RequestCancelMatching() {
  MatchNetwork* match = NetworkManager::matchNetworkInstance();
  const auto onAnswer = [this](const protocol::SC_MODE_REQUEST_MATCHING& reply) {
    // The room may have been found just before the cancel arrived.
    const bool crossed = reply.modeErrorCode == protocol::ModeErrorCode::Success;
    // Success would be no reason to show, so a crossed answer is reported as a cancelled matching.
    // Either way the matching is taken down.
    HandleModeError(crossed ? protocol::ModeErrorCode::CancelMatching : reply.modeErrorCode);
  };
  // Sent past the queue, where the search's own request is still waiting. Without a match network,
  // or if the sending fails, no answer will come, so the matching is cancelled on the spot.
  if (!match || !match->RequestMatching({.cancel = true, .playGuid = m_playGuid}, {this, onAnswer})) CancelMatching();
}

// Shows no message itself; the three methods below add one after it. The join wait is stopped
// first, so it cannot announce players for a match that is being dropped.
void MatchingStarter::CancelMatching() {
  ForgetJoinedPlayers();
  onSearchEnded(true);
  // Otherwise a late answer to the room request could still open the event scene after the cancel.
  GameServer().CancelRequestProcess();
  MainController::Instance().roomInfo.Reset();
  LobbyHooks::Instance().ClearMatchSend();
  NetworkManager::Instance().RelayNetworkReset();
  NetworkManager::Instance().MatchNetworkReset();
}

void MatchingStarter::CancelMatchingPopup(std::string_view popupTitleKey) {
  CancelMatching();
  EventModeErrorHandler::PopupMessageExitToLobby(Etc(popupTitleKey));
}

void MatchingStarter::HandleModeError(protocol::ModeErrorCode code) {
  CancelMatching();
  EventModeErrorHandler::HandleModeError(code);
}

// For failures that the client notices itself, such as a connection that does not come up, as
// opposed to the codes in a server's reply.
void MatchingStarter::HandleClientError(EventModeClientErrorCode code) {
  CancelMatching();
  EventModeErrorHandler::HandleClientError(code);
}

}  // namespace orvane::inline client
