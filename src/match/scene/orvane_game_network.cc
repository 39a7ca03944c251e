/*
 * Ties the scene to the other client. Messages, room notices and relay events arrive here, are
 * written to the behaviour tracker, and then go on to the message sync or to the seat they
 * concern. A player who drops out for good ends up in one place, which hands the seat to the
 * computer, ends the match or quits the relay, depending on the game mode. `InitNetwork` has to
 * run before messages are received or the network is released, since both use the sync object it
 * makes. The file also sends the diagnostics reports that are built from the tracker.
 */
#include <fmt/format.h>

#include "client/net/peer/game_network.h"
#include "match/avatar/game_player.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/in_game_view_ui.h"
#include "match/hud/inform/game_history_ui.h"
#include "match/scene/game_modes.h"
#include "match/scene/orvane_game.h"

namespace orvane::match {
namespace {

// The disconnect notice counts in milliseconds and the avatar in seconds, so 30000 becomes 30.
constexpr int32_t kMillisecondsPerSecond = 1000;

std::string_view SubjectOf(OrvaneGame::ErrorSendType type) {
  using enum OrvaneGame::ErrorSendType;
  switch (type) {
    case Test: return "[Orvane TrackingData] Test";
    case NetworkLongTimeWait: return "[Orvane TrackingData] Network LongTime Wait Data";
    case AfterLongTimeDead: return "[Orvane TrackingData] After LongTime Dead Data";
    case ForceSurrender: return "[Orvane TrackingData] Force Surrender Data";
    case RandomSeedCount: return "[Orvane TrackingData] Random Seed And Random Count Difference";
    case ErrorLogInGame: return "[Orvane LogData] Exception Log";
    case RuleManagerError: return "[Orvane TrackingData] Rule Manager Error";
    case CardDifference: return "[Orvane TrackingData] Card Difference";
  }
  // Reached only by a value outside the enum. The switch has no default, which lets the compiler
  // warn when a new kind is added without a subject.
  return "[Orvane TrackingData] Unknown Mail";
}

}  // namespace

void OrvaneGame::InitNetwork() {
  using SyncState = GameMessageSync::SyncState;
  gameMessageSync = std::make_unique<GameMessageSync>();
  gameMessageSync->Initialize(this);
  // The sync may enter this state several times in a match, but `SendErrorLogToMail` lets only the
  // first one through.
  gameMessageSync->onSyncStateChanged = {this, [this](SyncState, SyncState current) {
                                           if (current == SyncState::WaitingMsgLongTime)
                                             SendErrorLogToMail(ErrorSendType::NetworkLongTimeWait);
                                         }};
  // Bound after the sync has been made and initialized, because a received message goes straight
  // to it.
  GameNetwork::Instance().BindRelayMessageEvent({this, &OrvaneGame::OnNetSendMessage},
                                                {this, &OrvaneGame::OnNetRecvMessage});
  GameNetwork::Instance().ResetSendIDCount();
}

void OrvaneGame::BindRelayEvents() {
  RelayNetwork* relay = NetworkManager::relayNetworkInstance();
  // Without a relay there are no room events to listen to, and the scene goes on without them.
  if (!relay) return;
  RelayNetworkListener& listener = relay->networkListener();
  listener.delegateDisconnectRoomPlayer.Add(this, &OrvaneGame::OnDisconnectRoomPlayer);
  listener.delegateExitRoomPlayer.Add(this, &OrvaneGame::OnExitRoomPlayer);
  listener.delegateOnJoinRoomTimeout.Add(this, &OrvaneGame::OnJoinRoomTimeout);
  relay->onDisconnectedNetwork.Add(this, &OrvaneGame::OnDisconnectedRelayNetwork);
  relay->onReconnectedNetwork.Add(this, &OrvaneGame::OnReconnectedRelayNetwork);
}

void OrvaneGame::ReleaseNetwork() {
  // Unbinding comes before the reset, so no late message can reach the sync once it has been
  // emptied.
  GameNetwork::Instance().UnbindRelayMessageEvent();
  gameMessageSync->Reset();
  RelayNetwork* relay = NetworkManager::relayNetworkInstance();
  if (!relay) return;
  relay->networkListener().ResetExitRoomPlayerDelegate();
  relay->onDisconnectedNetwork.Remove(this);
  relay->onReconnectedNetwork.Remove(this);
}

void OrvaneGame::OnNetSendMessage(int32_t senderId, const NetMessagePtr& message) {
  AddTrackerElementProcessing(ProcessType::SendMessage, message->playerNumber,
                              fmt::format("SenderID:{} Type:{}", senderId, EnumName(message->messageType())));
}

void OrvaneGame::OnNetRecvMessage(int32_t senderId, const NetMessagePtr& message) {
  // A message from a seat shows that its player is back, so the avatar hears of that before the
  // message takes effect. A sender without a seat skips this step, but the message is still
  // recorded and passed on.
  if (GamePlayer* sender = FindGamePlayerWithPlayerSlot(senderId)) sender->OnRemotePlayerReconnected();
  AddTrackerElementProcessing(
      ProcessType::RecvMessage, message->playerNumber,
      fmt::format("SendID:{} Type:{} Desc:[{}]", senderId, EnumName(message->messageType()), message->GetDescString()));
  gameMessageSync->ReceiveMessage(message);
}

void OrvaneGame::OnDisconnectRoomPlayer(const protocol::SC_DISCONNECT_ROOM_PLAYER& notice) {
  GamePlayer* seat = FindGamePlayerWithGUID(notice.playGuid);
  // `seat` may be null here, in which case the entry is recorded under player number 0.
  AddTrackerElementProcessing(ProcessType::DisconnectRoomPlayer, seat);
  if (IsAgainstPerson() && seat && !seat->isLocalPlayer)
    seat->OnRemotePlayerDisconnected(notice.expireDelay / kMillisecondsPerSecond);
}

void OrvaneGame::OnExitRoomPlayer(const protocol::SC_EXIT_ROOM_PLAYER& notice) {
  GamePlayer* seat = FindGamePlayerWithGUID(notice.playGuid);
  AddTrackerElementProcessing(ProcessType::ExitRoomPlayer, seat);
  // Takes the leaver off the list of those in the room, whether or not they had a seat.
  if (RelayNetwork* relay = NetworkManager::relayNetworkInstance()) RemoveFirst(relay->playerJoinRoom, notice.playGuid);
  // Spectators come and go.
  if (seat) ProcessRemotePlayerOut(seat);
}

// Treats the opponent as gone when the room was not joined in time. Both the local player and the
// opponent must already be seated.
void OrvaneGame::OnJoinRoomTimeout() {
  const GamePlayer* local = GetLocalPlayer();
  AddTrackerElementProcessing(ProcessType::JoinRoomTimeout, local->GetEnemyPlayer());
  RelayNetwork* relay = NetworkManager::relayNetworkInstance();
  // Enters the local player as joined, after a check that keeps the id from being listed twice.
  if (relay && !Contains(relay->playerJoinRoom, local->PlayGUID)) relay->playerJoinRoom.push_back(local->PlayGUID);
  ProcessRemotePlayerOut(local->GetEnemyPlayer());
}

// Decides what becomes of the match when a seat is given up. In Pvp the computer takes the seat
// and play goes on, in Friend the relay connection is quit, and in other modes the match ends as a
// win. `outPlayer` must not be null in Pvp.
void OrvaneGame::ProcessRemotePlayerOut(GamePlayer* outPlayer) {
  if (CurrentGameMode() == GameMode::Pvp) {
    // A spectator sees either seat handed to the computer of the player who stays.
    if (outPlayer->isLocalPlayer && !IsSpectator()) return;
    StopWaitingGameMessage();
    // The waiting message is gone, and nothing else would tell the player who it is that plays on.
    gameUi->ViewUi->gameHistoryUi->LeftToComputer(outPlayer);
    MainController::Instance().GameModeChange(GameMode::AI);
    return outPlayer->ChangePVPPlayTypeToAI();
  }

  // From here on the match is not continued, so whatever the sync still holds is dropped before
  // the result or the quit is set off.
  gameMessageSync->Reset();
  if (CurrentGameMode() != GameMode::Friend) return RequestMatchResult(protocol::MatchResult::Win);
  StopWaitingGameMessage();
  NetworkManager::Instance().ForceQuitRelayNework("MsgDisconnectFriend");
}

void OrvaneGame::OnDisconnectedRelayNetwork() {
  // In a match that is not relayed, losing the relay changes nothing for the player, so neither
  // the image nor the flag is set.
  if (!IsRelayedMatch()) return;
  gameUi->SetEnableDisconnectImage(true);
  AddTrackerElementProcessing(ProcessType::MyNetworkDisconnect, GetLocalPlayer());
  IsDisconnectedRelayNetwork = true;
}

// Takes back the image and the flag set by `OnDisconnectedRelayNetwork`, and leaves its own entry
// so that the tracker shows how long the gap was.
void OrvaneGame::OnReconnectedRelayNetwork() {
  gameUi->SetEnableDisconnectImage(false);
  AddTrackerElementProcessing(ProcessType::MyNetworkReconnect, GetLocalPlayer());
  IsDisconnectedRelayNetwork = false;
}

void OrvaneGame::AddTrackerElementProcessing(ProcessType processType, const GamePlayer* processPlayer,
                                             std::string_view additionalDesc) {
  // Number 0 stands for no seat, so events about spectators or unknown ids still leave a trace.
  AddTrackerElementProcessing(processType, processPlayer ? processPlayer->PlayerNumber() : 0, additionalDesc);
}

void OrvaneGame::AddTrackerElementProcessing(ProcessType processType, uint32_t processPlayerNumber,
                                             std::string_view additionalDesc) {
  behaviourTracker().AddTrackerElement_Processing(processType, processPlayerNumber, additionalDesc);
}

void OrvaneGame::CheckRandomSeedAndCount() {
  const GamePlayer* local = GetLocalPlayer();
  // Both counts are copied before the comparison and in every mode, so any later report carries
  // the latest figures. Only a match against a person can send one from here.
  trackingManager->mine.lastRandomCount = local->lastRandomCount;
  trackingManager->enemy.lastRandomCount = local->GetEnemyPlayer()->lastRandomCount;
  if (IsAgainstPerson() && !trackingManager->AreInStep()) SendErrorLogToMail(ErrorSendType::RandomSeedCount);
}

void OrvaneGame::SendErrorLogToMail(ErrorSendType errorSendType, std::string_view additionalStr) {
  if (Contains(m_sendedErrorMailType, errorSendType)) return;
  // Noted before the report is built, so a second request of the same kind raised meanwhile stops
  // at the check above. Other kinds still go out: after `RandomSeedCount`, a `CardDifference` is
  // sent as usual.
  m_sendedErrorMailType.push_back(errorSendType);
  std::string body = trackingManager->GenerateBehaviourTrackerString(GetLocalPlayer());
  if (!additionalStr.empty()) body += fmt::format("\n\n{}\n", additionalStr);
  MainController::SendErrorLogToMail(body, SubjectOf(errorSendType));
}

}  // namespace orvane::match
