/*
 * Takes the player from the battle press to the change of scene. A ranked match registers,
 * connects to the match server, joins at random, enters, reports ready to both servers, starts the
 * game and finally starts the arena. A friendly match has registered earlier and comes in at the
 * ready step, a spectator at the start of the game, and training at the arena start. Wanted mode
 * has a single request of its own. Failures along the arena chain lead to CancelPVPMatching, which
 * drops the seat and the connections that the steps share.
 */
#include "client/account/client_data.h"
#include "client/account/observ.h"
#include "client/account/ranking/rank_data_manager.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/game/socket_network_requester.h"
#include "client/net/network_manager.h"
#include "client/net/rooms/match_network.h"
#include "client/net/rooms/relay_network.h"
#include "client/theme/texts.h"
#include "core/text.h"
#include "core/version.h"
#include "lobby/selection/room_seats.h"
#include "lobby/selection/select_character.h"
#include "lobby/selection/select_ui.h"
#include "tables/data_match_table.h"
#include "tables/match/action_card_data_table.h"

// Only the game server's requests are awaited behind the loading overlay. Those of the match server have no time-out,
// so the cancel button must stay within reach.
namespace orvane::lobby {
namespace {

using protocol::MatchType;

void AwaitGameServer() { Loading::Instance().Show(LoadingType::Data); }

/// The request that names what a seat plays with. A spectator has no seat and names nothing.
template <class Request>
Request RequestForSeat(MatchType matchType, const PlayerInfoPtr& seat) {
  Request request;
  request.matchType = matchType;
  if (!seat) return request;
  request.chrId = seat->characterId;
  request.fortId = seat->baseId;
  request.chrSkinId = seat->characterSkinId;
  request.randomHero = ClientData::Instance().RandomCharacterCount();
  return request;
}

protocol::CS_JOIN_RANDOM RankedJoinRequest() {
  protocol::CS_JOIN_RANDOM request;
  request.playerCode = MyAccount().playerCode;
  request.appVersion = kAppVersion;
  request.bundleVersion = Tables().dataMatch().Version;
  request.botType = protocol::BotType::User;
  request.region = NetworkManager::Instance().serviceInfo().region;
  // ConnectMatchServer stores this from the registration answer, so the request must be built
  // after it.
  request.season = MyAccount().ArenaSeasonCount;
  return request;
}

// Training is absent because OnArenaMatchStart handles it before asking here.
bool IsRelayedType(MatchType type) {
  return type == MatchType::AI || type == MatchType::VS || type == MatchType::Friendship;
}

// Copies from the seat, which was fixed at the battle press, so what is remembered is what the
// match was entered with.
void RememberChoiceOf(const PlayerInfo& seat) {
  ClientData::Instance().charSave(seat.characterSkinId);
  ClientData::Instance().SaveBaseID = seat.baseId;
  UserAccountData& account = MyAccount();
  account.characterID = seat.characterId;
  account.skinId = seat.characterSkinId;
  account.baseID = seat.baseId;
}

}  // namespace

void SelectCharacter::OnSelectDone(const tables::CharacterSkin* skin) {
  if (m_isLeaving) return;
  if (!skin || !CheckDeck()) return RefuseStart();
  const bool isFriendMatch = m_matchSceneType == MatchSceneType::FriendMatch;
  // By now the start is either already under way or has been cancelled for want of a friend, so
  // there is nothing to refuse.
  if (isFriendMatch && !ClaimFriendReady()) return;

  // JoinRoomResult reads this flag to decide whether there is a seat to remember.
  Observ::Instance().OBSERV = false;
  localPlayerInfo = SeatLocalPlayer(*skin, m_selectUi->chosenFortId());
  // The seat must exist before a request goes out: RequestWantedStart dereferences it unchecked,
  // and RequestForSeat would take its absence for a spectator.
  if (!localPlayerInfo) return RefuseStart();

  const GameMode mode = MainController::Instance().gameMode();
  if (mode == GameMode::Training) return StartArenaMode(MatchType::Training);
  if (mode == GameMode::Wanted) return RequestWantedStart();
  if (isFriendMatch) {
    m_selectUi->ShowFriendReady(friendWaitTimer);
    // The room was registered when the friendly match opened, so this goes straight to the ready
    // step.
    return RequestReady();
  }
  m_selectUi->ShowMatchingUi(true);
  Register({this, &SelectCharacter::OnArenaMatch});
}

// An empty list of barred cards passes. Otherwise the names are shown joined, two of them as "A /
// B". An id without a card is missing from the text but still blocks the start.
bool SelectCharacter::CheckDeck() const {
  const std::vector<uint32_t> barred = UserData().CardDeckSetting();
  if (barred.empty()) return true;

  std::vector<std::string> names;
  for (const tables::ActionCardData* card : Tables().actionCardDataTable().FindCards(barred)) {
    if (card) names.push_back(Etc(card->nameAlias));
  }
  MessageDialog::DoModal(Etc("PopupDescBattleCardFalse") + "\n" + Join(names, " / "), "");
  return false;
}

void SelectCharacter::RefuseStart() {
  m_selectUi->ButtonEnable(true);
  if (m_matchSceneType == MatchSceneType::FriendMatch) CancelPVPMatching();
}

bool SelectCharacter::Accept(SocketResultType result) {
  if (result != SocketResultType::Success) CancelPVPMatching();
  // A success that arrives once the scene is being left also gives false, so the caller must
  // return without touching anything.
  return result == SocketResultType::Success && !m_isLeaving;
}

bool SelectCharacter::AcceptFromGameServer(SocketResultType result) {
  // By then the overlay belongs to the change of scene.
  if (m_isLeaving) return false;
  Loading::Instance().Hide();
  return Accept(result);
}

void SelectCharacter::FailWith(const std::string& message) {
  // Cancelling comes first, so the seat and the connections are gone by the time the message is
  // up.
  CancelPVPMatching();
  MessageDialog::DoModal(message, "");
}

void SelectCharacter::CancelPVPMatching() {
  // Ending the running request reports its failure, which comes back here.
  if (m_isLeaving || !m_selectUi || std::exchange(m_isCancelling, true)) return;
  GameServer().CancelRequestProcess();
  Loading::Instance().Hide();
  DropConnections();
  m_selectUi->ShowMatchingUi(false);
  m_selectUi->ButtonEnable(true);
  // The flag is still raised here, so a report that cancels in turn is ignored. Without a
  // spectator this does nothing.
  EndObserverEntry(ObserverState::Fail);
  // Must be lowered again: a ranked visit stays in the scene and may have to cancel its next
  // attempt too.
  m_isCancelling = false;
  if (m_matchSceneType != MatchSceneType::RandomMatch) ChangeTo(SceneType::Lobby);
}

void SelectCharacter::DropConnections() {
  localPlayerInfo = nullptr;
  MainController::Instance().roomInfo.Reset();
  // OnMatchStart may already have prepared the relay when the arena start fails, so it goes as
  // well.
  NetworkManager::Instance().RelayNetworkReset();
  NetworkManager::Instance().MatchNetworkReset();
}

// A spectator asks as Friendship whatever the scene type. That holds only until EndObserverEntry
// takes the callback, so the type must be read before the result is reported.
MatchType SelectCharacter::arenaMatchType() const {
  return m_matchSceneType == MatchSceneType::FriendMatch || isJoiningToWatch() ? MatchType::Friendship : MatchType::VS;
}

// What follows the connection is the caller's choice: OnArenaMatch for a ranked match, showing the
// room id for a friendly one, RequestJoinRoom for a spectator. The action is copied into each
// callback because it has to outlive this call.
void SelectCharacter::Register(Action onConnected) {
  const bool isFriendMatch = m_matchSceneType == MatchSceneType::FriendMatch;
  const auto onReply = [this, onConnected](const Response<protocol::SC_ARENA_MATCH_REGISTER>& response) {
    if (AcceptFromGameServer(response.result)) ConnectMatchServer(response.reply, onConnected);
  };
  AwaitGameServer();
  GameServer().RequestArenaMatchRegister({isFriendMatch ? GameServer().partyData.partyRegion : ""}, {this, onReply});
}

void SelectCharacter::ConnectMatchServer(const protocol::SC_ARENA_MATCH_REGISTER& server, Action onConnected) {
  MyAccount().ArenaSeasonCount = server.season;
  MatchNetwork& network = NetworkManager::Instance().MatchNetworkInit();
  const auto watchTheLine = [this, &network, onConnected] {
    // Added only once the connection stands. One that never comes up is reported by the failure
    // callback below instead.
    network.networkListener().delegateDisconnect.Add(this, &SelectCharacter::MatchNetworkPopup);
    onConnected();
  };
  network.Initialize(server, m_matchSceneType, {this, watchTheLine},
                     {this, [this] { FailWith(Etc("MsgNetworkMatchFail")); }});
  // This does not wait for onConnected, so the countdown also covers the time spent connecting.
  if (m_matchSceneType == MatchSceneType::FriendMatch) AwaitFriend(network);
}

void SelectCharacter::MatchNetworkPopup() {
  // Outside a friendly match the cancel happens at once and the message follows. In a friendly
  // match cancelling leaves for the lobby, so it is left to the dialog's actions.
  if (m_matchSceneType != MatchSceneType::FriendMatch) return FailWith(Etc("MsgDisconnectInfo"));
  const Action cancel(this, &SelectCharacter::CancelPVPMatching);
  MessageDialog::DoModal(Etc("MsgDisconnectInfo"), "", BtnType::Ok, cancel, cancel);
}

void SelectCharacter::OnArenaMatch() {
  NetworkManager::matchNetworkInstance()->RequestJoinRandom(RankedJoinRequest(),
                                                            {this, &SelectCharacter::OnMatchRandom});
}

void SelectCharacter::OnMatchRandom(const Response<protocol::SC_JOIN_RANDOM>& response) {
  if (!Accept(response.result)) return;
  const auto onEntered = [this](const auto& entered) {
    // Entering the random room has to succeed before the game server is told that the player is
    // ready.
    if (Accept(entered.result)) RequestReady();
  };
  NetworkManager::matchNetworkInstance()->RequestMatchEnterGame({this, onEntered});
}

// Ranked and friendly matches meet here; from this step on they differ only in the match type
// sent.
void SelectCharacter::RequestReady() {
  AwaitGameServer();
  GameServer().RequestArenaMatchReady(RequestForSeat<protocol::CS_ARENA_MATCH_READY>(arenaMatchType(), localPlayerInfo),
                                      {this, &SelectCharacter::OnArenaMatchReady});
}

void SelectCharacter::OnArenaMatchReady(const Response<protocol::SC_ARENA_MATCH_READY>& response) {
  if (!AcceptFromGameServer(response.result) || !IsRelayedType(response.reply.matchType)) return;
  GameServer().networkRequester().RelayGuid = response.reply.playGuid;

  // This is the long wait: the answer comes once there is an opponent.
  const auto onPaired = [this](const auto& paired) {
    if (Accept(paired.result)) RequestStartGame();
  };
  // The match server is asked with the play id that the game server has just given, so the two
  // ready steps cannot change places.
  NetworkManager::matchNetworkInstance()->RequestMatchReady(response.reply.playGuid, {this, onPaired});
}

// Players come here once paired, spectators as soon as they have entered the room.
void SelectCharacter::RequestStartGame() {
  NetworkManager::matchNetworkInstance()->RequestMatchStartGame({this, &SelectCharacter::OnMatchStart});
}

void SelectCharacter::OnMatchStart(const Response<protocol::SC_START_GAME>& response) {
  if (!Accept(response.result)) return;
  const protocol::SC_START_GAME& game = response.reply;
  // The relay needs both its address and its name; one of them alone counts as a server error.
  if (game.relayServerAddr.empty() || game.relayServerName.empty()) {
    FailWith(Etc("PopupServerErrorDesc"));
    // Cancelling alone would keep a ranked visit in this scene, so the lobby is asked for
    // explicitly.
    return ChangeTo(SceneType::Lobby);
  }
  // The match scene connects it.
  NetworkManager::Instance().RelayNetworkInit().Initialize(game.relayServerAddr, game.relayServerName);
  StartArenaMode(arenaMatchType());
}

void SelectCharacter::StartArenaMode(MatchType matchType) {
  auto request = RequestForSeat<protocol::CS_ARENA_MATCH_START>(matchType, localPlayerInfo);
  if (const MatchNetwork* network = NetworkManager::matchNetworkInstance()) {
    // The members are copied out of the match connection, so this must come before the reset
    // below. Where there is no such connection, the list stays empty and the count is 0.
    for (const auto& [playerCode, member] : network->joinRoomMember()) request.roomMembers.push_back(member);
  }
  request.memberCount = static_cast<uint8_t>(request.roomMembers.size());
  NetworkManager::Instance().MatchNetworkReset();

  AwaitGameServer();
  GameServer().RequestArenaMatchStart(request, {this, &SelectCharacter::OnArenaMatchStart});
}

void SelectCharacter::OnArenaMatchStart(const Response<protocol::SC_ARENA_MATCH_START>& response) {
  if (!AcceptFromGameServer(response.result)) return;
  const protocol::SC_ARENA_MATCH_START& start = response.reply;
  if (start.matchType == MatchType::Training) return JoinRoomResult(SyncTrainingMatchRoomData(start));
  // The type is tested first, so an unexpected one fails without writing any room data.
  JoinRoomResult(IsRelayedType(start.matchType) && SyncPVPMatchRoomData(start));
}

void SelectCharacter::RequestWantedStart() {
  AwaitGameServer();
  GameServer().RequestWantedStart(
      {protocol::GameMode::WANTED, static_cast<uint8_t>(WantedLevel()), localPlayerInfo->characterId},
      {this, &SelectCharacter::OnWantedStart});
}

// A request that fails here only gives the button back, and the next press makes a new seat. An
// error code in a good answer is explained in a dialog, whose actions cancel the visit.
void SelectCharacter::OnWantedStart(const Response<protocol::SC_MODE_WANTED_START>& response) {
  using protocol::ModeErrorCode;
  if (m_isLeaving) return;
  Loading::Instance().Hide();
  if (!response.ok()) return m_selectUi->ButtonEnable(true);

  const ModeErrorCode code = response.reply.modeErrorCode;
  if (code == ModeErrorCode::Success || code == ModeErrorCode::NoTicket) MyAccount().ConsumeEventModeTicket();
  if (code != ModeErrorCode::Success) {
    const Action cancel(this, &SelectCharacter::CancelPVPMatching);
    MessageDialog::DoModal(Tables().GetEventModeText(code), "", BtnType::Ok, cancel, cancel);
    return;
  }
  // The opponent must be seated before the match scene is asked for; if that fails, the player
  // stays here and may try again.
  if (!SeatWantedOpponent()) return m_selectUi->ButtonEnable(true);
  JoinRoomResult(true);
}

// Training, wanted and relayed matches all end here, for players and spectators alike.
void SelectCharacter::JoinRoomResult(bool success) {
  if (!success) return FailWith(Etc("FailToJoinRoom"));
  m_selectUi->ShowMatchingUi(false);
  // This takes the callback, so a later cancel has nobody left to tell of a failure.
  EndObserverEntry(ObserverState::Sucess);
  // A spectator's seat is null, so it may be dereferenced only while OBSERV is false.
  if (!Observ::Instance().OBSERV) RememberChoiceOf(*localPlayerInfo);
  ClientData::Instance().isGamePlaying = true;
  RankDataManager::Instance().Clear();
  ChangeTo(SceneType::InGame);
}

}  // namespace orvane::lobby
