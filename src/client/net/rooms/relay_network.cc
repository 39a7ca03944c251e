/*
 * Holds one player's seat at the relay for a match and carries the peer messages. Arena matches
 * and event modes connect differently, but both do so through a job with a time limit in `m_jobs`,
 * and both go through `BecomeReady`, after which a connect event means a reconnect. The listener
 * hands most relay events to slots, so a later request for the same kind of reply takes the slot
 * over from the earlier one. `Update` drives the connection and the jobs, so nothing advances
 * without it.
 */
#include "client/net/rooms/relay_network.h"

#include "client/net/event_mode_errors.h"
#include "client/net/game/socket_network_requester.h"
#include "client/net/network_manager.h"
#include "client/net/peer/game_network.h"
#include "client/net/rooms/matching_starter.h"
#include "client/net/transport.h"
#include "core/lists.h"

namespace orvane::inline client {
namespace {

constexpr float kEventRelayWaitSeconds = 30;
constexpr float kArenaRelayWaitSeconds = 10;
// `StartSquence` counts each attempt before queuing it, so the sixth sees 6 < 6 fail and is the
// last: a silent relay is given up after about 6 x 10 = 60 seconds.
constexpr int32_t kArenaConnectAttempts = 6;
constexpr float kEventReturnSeconds = 60;

void QuitForLostRelay() { NetworkManager::Instance().ForceQuitRelayNework("MsgDisconnectInfo"); }

// Relies on `Patch` being the highest known value. A type added above it needs this bound moved as
// well as a case in `ResultOfRegistration`.
bool IsKnownRegistration(protocol::RegisterType regType) { return regType <= protocol::RegisterType::Patch; }

SocketResultType ResultOfRegistration(protocol::RegisterType regType) {
  switch (regType) {
    case protocol::RegisterType::Load:
    case protocol::RegisterType::Attach: return SocketResultType::Success;
    case protocol::RegisterType::Start: return SocketResultType::Restart;
    case protocol::RegisterType::Patch: return SocketResultType::Patch;
  }
  // Reached when the relay sends a value that is none of the enumerators. The first arena seat
  // filters those out, but replies after a reconnect do not, and there an unknown value counts as
  // a lost seat.
  return SocketResultType::Failed;
}

/// A request to the relay. The connection mends itself, so a send that fails is left to the clock.
class RelayRequestProcessBase : public JobProcess {
 public:
  explicit RelayRequestProcessBase(float waitSeconds) { SetProcessWaitTime(waitSeconds); }

  // Cancelling reports a result like any other ending, so result handlers must expect `Canceled`.
  void JobCancel() override { CallResult(SocketResultType::Canceled); }

 protected:
  virtual bool Send() = 0;

 private:
  void OnStart() override { Send(); }
};

/// Sends one peer message until it is acknowledged. Skipping it would put the clients out of step, so when the relay
/// keeps silent the match is given up instead.
class RelayReqProcess final : public RelayRequestProcessBase {
 public:
  RelayReqProcess(RelayNetwork& relay, protocol::RelayInterface& connection, uint32_t sendID,
                  protocol::ParameterTable sendData)
      : RelayRequestProcessBase(kWaitSeconds),
        m_relay(relay),
        m_connection(connection),
        m_sendID(sendID),
        m_sendData(std::move(sendData)) {}

 private:
  static constexpr float kWaitSeconds = 10;
  // A relay that takes every send but acknowledges none is given up at the seventh time-out: the
  // first six each resend, and the next finds the count at 6.
  static constexpr int32_t kMostResends = 6;

  void OnStart() override {
    // Set on start and not in the constructor: a message is built while earlier ones may still be
    // queued, and the slot must belong to the one that is running.
    m_relay.networkListener().delegateRelayAckMessage = {this, &RelayReqProcess::OnRelayMessageAck};
    // Sends again once the connection is back instead of waiting for the next time-out, and does
    // not count as a resend.
    m_relay.onReconnectedNetwork.Add(this, [this] { Send(); });
    Send();
  }

  bool Send() override { return m_connection.RealyMessage(m_sendID, m_sendData); }

  void OnTimeOut() override {
    if (m_resends == kMostResends) return QuitForLostRelay();
    // An outage uses up none of the resends.
    if (Send()) ++m_resends;
  }

  void OnRelayMessageAck(uint32_t sentNum) {
    // A message sent twice may be acknowledged twice. If 7 was resent and its second
    // acknowledgement arrives while 8 is running, 7 != 8 keeps it from finishing 8 too early.
    if (sentNum == m_sendID) CallResult(SocketResultType::Success);
  }

  RelayNetwork& m_relay;
  protocol::RelayInterface& m_connection;
  uint32_t m_sendID;
  protocol::ParameterTable m_sendData;
  int32_t m_resends = 0;
};

}  // namespace

// Only the notifications stop. Leavers are still recorded in `m_playersGone`, so `HasLeft` stays
// correct afterwards.
void RelayNetworkListener::ResetExitRoomPlayerDelegate() {
  delegateDisconnectRoomPlayer.Clear();
  delegateExitRoomPlayer.Clear();
  delegateOnJoinRoomTimeout.Clear();
}

void RelayNetworkListener::OnUnknownOperation(protocol::Type op) {
  LogDebug("The relay sent the unknown event {}", EnumName(op));
}

void RelayNetworkListener::OnDebugError(const protocol::Error&) { m_relay.CancelRequestProcess(); }

void RelayNetworkListener::OnError(const protocol::Error& error) {
  NetworkManager::Instance().DoErrorProcess(SocketResultType::Failed, error);
  m_relay.CancelRequestProcess();
}

void RelayNetworkListener::OnJoinRoomPlayer(const protocol::SC_JOIN_ROOM_PLAYER& push) {
  m_relay.playerJoinRoom.push_back(push.playGuid);
  delegateJoinRoomPlayer(push);
}

void RelayNetworkListener::OnExitRoomPlayer(const protocol::SC_EXIT_ROOM_PLAYER& push) {
  // Recorded before the slot runs, so that `HasLeft` is already true for this player inside the
  // handler.
  m_relay.m_playersGone.push_back(push.playGuid);
  delegateExitRoomPlayer(push);
}

void RelayNetworkListener::OnTestRelayMessage(int32_t actionTick) { LogDebug("Probe {} of the relay", actionTick); }

void RelayNetworkListener::OnRelayMessage(const protocol::ParameterTable& message) {
  GameNetwork::Instance().OnRelayMessageRecvEvent(message);
}

RelayNetwork::RelayNetwork() : m_listener(*this), m_relayInterface(Transport(), TransportClock(), m_listener) {}

// `Reply` is deduced when `onResult` is a typed handler. Callers that pass a braced pair have to
// name it, since nothing can be deduced from braces.
template <class Reply, class Send>
void RelayNetwork::Queue(float waitSeconds, Send send, const ResponseHandler<Reply>& onResult) {
  using Process = TemplateProcess<RelayRequestProcessBase, Reply>;
  m_jobs.AddJob(std::make_unique<Process>(typename Process::Sender(this, std::move(send)), onResult, waitSeconds));
}

void RelayNetwork::Initialize(std::string addr, std::string serverName) {
  m_serverAddress = std::move(addr);
  m_serverName = std::move(serverName);
}

bool RelayNetwork::Connect(const Action& onConnect) {
  // Set before connecting, so that the event finds the handler of this attempt and not that of an
  // earlier one.
  m_listener.delegateConnect = onConnect;
  // A second attempt may find the connection of the first.
  if (m_relayInterface.EstablishEncryption()) {
    onConnect();
  } else {
    m_relayInterface.Connect(m_serverAddress, m_serverName);
  }
  // Whether the connection comes about is known only later, so the job's time limit decides on
  // failure.
  return true;
}

void RelayNetwork::BecomeReady(Action onReconnect) {
  m_numFirstConnected = 0;
  m_netStatus = NetworkStatus::Ready;
  // Replaces the handler of the first connection. Left in place, it would answer a reconnect by
  // repeating the finished first step.
  m_listener.delegateConnect = std::move(onReconnect);
  m_listener.delegateDisconnect.Add(this, [this] { onDisconnectedNetwork(); });
}

// Arena matches

void RelayNetwork::PvpMatchDataInit(const protocol::MATCH_MEMBER& member) {
  // `RequestRoomPlayer` reads this identifier for the first seat and for every return to it, so
  // this step must come before `StartSquence`.
  GameServer().networkRequester().RelayGuid = member.playGuid;
  m_playerSlot = member.slot;
}

void RelayNetwork::StartSquence() {
  ++m_numFirstConnected;
  m_netStatus = NetworkStatus::Connecting;
  const auto takeSeat = [this](const ReplyHandler<protocol::SC_REGISTER_ROOM_PLAYER>& onReply) {
    // A seat answered in a way that this version does not know is no answer: the attempt runs into its time-out.
    const ReplyHandler<protocol::SC_REGISTER_ROOM_PLAYER> onKnownReply = {
        this, [onReply](const protocol::SC_REGISTER_ROOM_PLAYER& reply) {
          if (IsKnownRegistration(reply.regType)) onReply(reply);
        }};
    return Connect({this, [this, onKnownReply] { RequestRoomPlayer(protocol::RegisterType::Load, onKnownReply); }});
  };
  Queue<protocol::SC_REGISTER_ROOM_PLAYER>(kArenaRelayWaitSeconds, takeSeat,
                                           {this, &RelayNetwork::OnFirstConnectResult});
}

void RelayNetwork::RequestRoomPlayer(protocol::RegisterType regType,
                                     ReplyHandler<protocol::SC_REGISTER_ROOM_PLAYER> onReply) {
  m_listener.delegateRegisterRoomPlayer = std::move(onReply);
  m_relayInterface.RegisterRoomPlayer({regType, GameServer().networkRequester().RelayGuid});
}

void RelayNetwork::OnFirstConnectResult(const Response<protocol::SC_REGISTER_ROOM_PLAYER>& response) {
  // A reply can arrive properly and still refuse the seat: `Start` gives ok() but maps to
  // `Restart`, which leaves the match. Only a time-out is tried again.
  const SocketResultType result = response.ok() ? ResultOfRegistration(response.reply.regType) : response.result;
  if (result == SocketResultType::Success) return BecomeReady({this, &RelayNetwork::OnConnect});
  if (result == SocketResultType::FailedTimeout && m_numFirstConnected < kArenaConnectAttempts) return StartSquence();
  LeaveMatch(result);
}

void RelayNetwork::OnConnect() {
  RequestRoomPlayer(protocol::RegisterType::Attach, {this, &RelayNetwork::OnReconnectResult});
}

void RelayNetwork::OnReconnectResult(const protocol::SC_REGISTER_ROOM_PLAYER& reply) {
  const SocketResultType result = ResultOfRegistration(reply.regType);
  // Raised only once the seat is confirmed, because a waiting `RelayReqProcess` sends its message
  // again on this signal.
  if (result == SocketResultType::Success) return onReconnectedNetwork();
  LeaveMatch(result);
}

// Expects `SetCannotJoinRoom` to have run before the first connection's job is cancelled. In the
// other order the status would still be `Connecting`, and the cancellation would force a quit.
void RelayNetwork::LeaveMatch(SocketResultType reason) const {
  // The match tells the player of a refused seat itself.
  if (reason == SocketResultType::Canceled && m_netStatus == NetworkStatus::CannotJoinRoom) return;
  if (reason == SocketResultType::Patch) return NetworkManager::Instance().ForceQuitRelayNework("MsgDisconnectPatch");
  QuitForLostRelay();
}

// Event modes

void RelayNetwork::Initialize(std::string addr, std::string serverName, Action connectAction, Action failAction) {
  Initialize(std::move(addr), std::move(serverName));
  m_netStatus = NetworkStatus::Connecting;
  // The seat can be taken again for a minute from the entry on, as from each turn's start once the match runs.
  SetLastConnectingTime();
  const auto connect = [this](const ReplyHandler<protocol::NoFields>& onConnected) {
    return Connect({this, [onConnected] { onConnected({}); }});
  };
  const auto onConnectRelay = [this, connectAction, failAction](const Response<protocol::NoFields>& response) {
    if (!response.ok()) return failAction();
    // Comes before `connectAction`, so that the status is `Ready` and a reconnect is handled by
    // the time the caller goes on to enter the room.
    BecomeReady({this, &RelayNetwork::OnReConnect});
    connectAction();
  };
  Queue<protocol::NoFields>(kEventRelayWaitSeconds, connect, {this, onConnectRelay});
}

void RelayNetwork::EnterGameRoom(const protocol::CS_MODE_ENTER_GAMEROOM& request,
                                 const ResponseHandler<protocol::SC_MODE_ENTER_GAMEROOM>& onResult) {
  // The request is captured by value, since the job may start long after the caller's object is
  // gone.
  const auto enter = [this, request](const auto& onReply) { return EnterGameRoomImmediately(request, onReply); };
  Queue(kEventRelayWaitSeconds, enter, onResult);
}

// Bypasses the queue. After a reconnect, a peer message still waiting for its acknowledgement
// would otherwise hold up the entry.
bool RelayNetwork::EnterGameRoomImmediately(const protocol::CS_MODE_ENTER_GAMEROOM& request,
                                            ReplyHandler<protocol::SC_MODE_ENTER_GAMEROOM> onReply) {
  m_listener.delegateRequestEnterGameRoom = std::move(onReply);
  return m_relayInterface.EnterGameRoom(request);
}

void RelayNetwork::RegistGameOver(ReplyHandler<protocol::SC_MODE_GAME_OVER> onReply) {
  // Sends nothing itself. Register the handler before calling `GameOver`, or the reply may find
  // the slot without it.
  m_listener.delegateRequestGameOverAck = std::move(onReply);
}

void RelayNetwork::SetLastConnectingTime() { m_lastConnectingTime = RealTime(); }

void RelayNetwork::OnReConnect() {
  // With a turn begun at second 100, a reconnect at 160 still goes on, as 60 is not above 60; one
  // at 161 quits.
  if (RealTime() - m_lastConnectingTime > kEventReturnSeconds) return QuitForLostRelay();

  // A seat that was kept comes back with a notice to the room. An answer to the entry itself means that it was not.
  m_listener.delegateRegisterRoomPlayer = {this, &RelayNetwork::OnReRegisterRoomPlayer};
  const auto onReEnterGameRoom = [](const protocol::SC_MODE_ENTER_GAMEROOM& reply) {
    if (reply.modeErrorCode == protocol::ModeErrorCode::Success) return QuitForLostRelay();
    EventModeErrorHandler::HandleModeError(reply.modeErrorCode);
  };
  MatchingStarter::Instance().RequestEnterGameRoomImmediately({this, onReEnterGameRoom});
  onReconnectedNetwork();
}

void RelayNetwork::OnReRegisterRoomPlayer(const protocol::SC_REGISTER_ROOM_PLAYER& reply) const {
  if (ResultOfRegistration(reply.regType) == SocketResultType::Success) return;
  // A pending end takes precedence over the forced quit, so a game that was already finishing can
  // still finish.
  if (requestFinish.WouldRun()) return requestFinish();
  QuitForLostRelay();
}

// Both

void RelayNetwork::RelayMessage(uint32_t sendID, protocol::ParameterTable message) {
  // Dropped without notice to the caller, as there is no seat to send from.
  if (m_netStatus == NetworkStatus::CannotJoinRoom) return;
  m_jobs.AddJob(std::make_unique<RelayReqProcess>(*this, m_relayInterface, sendID, std::move(message)));
}

void RelayNetwork::SetCannotJoinRoom(std::string errorText) {
  // A match shows the text when a turn begins, and none will begin in one that has lost its seat while running.
  if (m_netStatus == NetworkStatus::Ready) return QuitForLostRelay();
  m_netStatus = NetworkStatus::CannotJoinRoom;
  m_cannotJoinRoomErrorString = std::move(errorText);
}

// Being disconnected does not count, since only `OnExitRoomPlayer` adds to this list and nothing
// takes a player off it.
bool RelayNetwork::HasLeft(const std::string& playGuid) const { return Contains(m_playersGone, playGuid); }

void RelayNetwork::Release() {
  m_netStatus = NetworkStatus::NotConnected;
  Disconnect();
  m_relayInterface.Expire();
  // The running job still reports `Canceled` here, because the object itself expires only
  // afterwards. `AbandonRequestProcess` is the silent way.
  m_jobs.ClearJobs();
  Expire();
}

void RelayNetwork::Update() {
  // Ticked ahead of the jobs, so that a reply delivered by this tick reaches its job before the
  // job's time limit is checked.
  m_relayInterface.Tick();
  m_jobs.Update();
}

}  // namespace orvane::inline client
