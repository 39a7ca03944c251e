#pragma once

#include <string>
#include <vector>

#include "client/net/job_process.h"
#include "protocol/connections/relay_interface.h"
#include "protocol/records/arena.h"

namespace orvane::inline client {

class RelayNetwork;

/// The switchboard of the relay's events. Peer messages go to `GameNetwork`.
class RelayNetworkListener final : public protocol::IRelayListener {
 public:
  explicit RelayNetworkListener(RelayNetwork& relay) : m_relay(relay) {}

  /// Stops telling of players who leave or never come.
  void ResetExitRoomPlayerDelegate();

  Slot<> delegateConnect;
  Slot<> delegateDisconnect;
  Slot<const protocol::SC_REGISTER_ROOM_PLAYER&> delegateRegisterRoomPlayer;
  Slot<const protocol::SC_JOIN_ROOM_PLAYER&> delegateJoinRoomPlayer;
  Slot<> delegateOnJoinRoomTimeout;
  Slot<const protocol::SC_DISCONNECT_ROOM_PLAYER&> delegateDisconnectRoomPlayer;
  Slot<const protocol::SC_EXIT_ROOM_PLAYER&> delegateExitRoomPlayer;
  Slot<uint32_t> delegateRelayAckMessage;
  Slot<const protocol::SC_MODE_ENTER_GAMEROOM&> delegateRequestEnterGameRoom;
  Slot<const protocol::SC_MODE_ENTER_GAMEROOM_NOTICE&> delegateRequestEnterGameRoomNotice;
  Slot<const protocol::SC_MODE_GAME_OVER&> delegateRequestGameOverAck;

 private:
  void OnConnect() override { delegateConnect(); }
  void OnDisconnect() override { delegateDisconnect(); }
  void OnUnknownOperation(protocol::Type op) override;
  void OnDebugError(const protocol::Error& error) override;
  void OnError(const protocol::Error& error) override;
  void OnRegisterRoomPlayer(const protocol::SC_REGISTER_ROOM_PLAYER& reply) override {
    delegateRegisterRoomPlayer(reply);
  }
  void OnJoinRoomPlayer(const protocol::SC_JOIN_ROOM_PLAYER& push) override;
  void OnJoinRoomTimeout() override { delegateOnJoinRoomTimeout(); }
  void OnDisconnectRoomPlayer(const protocol::SC_DISCONNECT_ROOM_PLAYER& push) override {
    delegateDisconnectRoomPlayer(push);
  }
  void OnExitRoomPlayer(const protocol::SC_EXIT_ROOM_PLAYER& push) override;
  void OnTestRelayMessage(int32_t actionTick) override;
  void OnRelayMessage(const protocol::ParameterTable& message) override;
  void OnRelayMessageAck(uint32_t sentNum) override { delegateRelayAckMessage(sentNum); }
  void OnRequestEnterGameRoomAck(const protocol::SC_MODE_ENTER_GAMEROOM& reply) override {
    delegateRequestEnterGameRoom(reply);
  }
  void OnRequestEnterGameRoomNotice(const protocol::SC_MODE_ENTER_GAMEROOM_NOTICE& push) override {
    delegateRequestEnterGameRoomNotice(push);
  }
  void OnRequestGameOverAck(const protocol::SC_MODE_GAME_OVER& reply) override { delegateRequestGameOverAck(reply); }

  RelayNetwork& m_relay;
};

/// The client of the relay for one match. It keeps the player's seat through lost connections, and sends each peer
/// message only once the one before it has been acknowledged.
class RelayNetwork : public Tracked {
 public:
  enum class NetworkStatus { NotConnected, Connecting, Ready, CannotJoinRoom };

  RelayNetwork();

  // An arena match takes these three steps, and can begin when the status is `Ready`.
  void Initialize(std::string addr, std::string serverName);
  void PvpMatchDataInit(const protocol::MATCH_MEMBER& member);
  void StartSquence();

  /// Connects for an event mode, with one attempt.
  void Initialize(std::string addr, std::string serverName, Action connectAction, Action failAction);
  void EnterGameRoom(const protocol::CS_MODE_ENTER_GAMEROOM& request,
                     const ResponseHandler<protocol::SC_MODE_ENTER_GAMEROOM>& onResult);
  bool EnterGameRoomImmediately(const protocol::CS_MODE_ENTER_GAMEROOM& request,
                                ReplyHandler<protocol::SC_MODE_ENTER_GAMEROOM> onReply);
  void RegistGameOver(ReplyHandler<protocol::SC_MODE_GAME_OVER> onReply);
  bool GameOver(const protocol::CS_MODE_GAME_OVER& request) { return m_relayInterface.GameOver(request); }
  /// An event game calls this at the start of each turn: its seat can be taken again for a minute from then.
  void SetLastConnectingTime();

  void RelayMessage(uint32_t sendID, protocol::ParameterTable message);

  /// The relay has refused the seat: nothing more is sent, and the match shows this text.
  void SetCannotJoinRoom(std::string errorText);
  void CancelRequestProcess() { m_jobs.ClearJobs(); }
  /// Ends the running job and empties the queue without a word, for a game that is closing: no answer can come, and
  /// nobody is left to be told of one.
  void AbandonRequestProcess() { m_jobs.AbandonJobs(); }
  /// Closes the connection for good.
  void Disconnect() { m_relayInterface.Disconnect(); }
  /// Disconnects, cancels the running job, and hears nothing more.
  void Release();
  void Update();

  NetworkStatus netStatus() const { return m_netStatus; }
  RelayNetworkListener& networkListener() { return m_listener; }
  int32_t playerSlot() const { return m_playerSlot; }
  const std::string& cannotJoinRoomErrorString() const { return m_cannotJoinRoomErrorString; }
  /// Whether the relay has said that this player is gone for good.
  bool HasLeft(const std::string& playGuid) const;

  /// The play identifiers of those who have joined, in order. The match takes out those who leave.
  std::vector<std::string> playerJoinRoom;
  /// An event game's pending end, run when the room turns out to be over after a reconnect.
  Action requestFinish;
  Signal<> onDisconnectedNetwork;
  /// The seat has been taken again.
  Signal<> onReconnectedNetwork;

 private:
  friend class RelayNetworkListener;

  template <class Reply, class Send>
  void Queue(float waitSeconds, Send send, const ResponseHandler<Reply>& onResult);

  bool Connect(const Action& onConnect);
  void RequestRoomPlayer(protocol::RegisterType regType, ReplyHandler<protocol::SC_REGISTER_ROOM_PLAYER> onReply);
  void BecomeReady(Action onReconnect);
  void OnFirstConnectResult(const Response<protocol::SC_REGISTER_ROOM_PLAYER>& response);
  void OnConnect();
  void OnReconnectResult(const protocol::SC_REGISTER_ROOM_PLAYER& reply);
  void LeaveMatch(SocketResultType reason) const;
  void OnReConnect();
  void OnReRegisterRoomPlayer(const protocol::SC_REGISTER_ROOM_PLAYER& reply) const;

  NetworkStatus m_netStatus = NetworkStatus::NotConnected;
  JobProcessManager m_jobs;
  RelayNetworkListener m_listener;
  protocol::RelayInterface m_relayInterface;
  std::string m_serverAddress;
  std::string m_serverName;
  std::string m_cannotJoinRoomErrorString;
  std::vector<std::string> m_playersGone;
  int32_t m_playerSlot = 0;
  int32_t m_numFirstConnected = 0;
  float m_lastConnectingTime = 0;
};

}  // namespace orvane::inline client
