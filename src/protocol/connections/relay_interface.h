#pragma once

#include "protocol/connections/peer_interface.h"
#include "protocol/records/relay.h"

namespace orvane::protocol {

/// Hears the relay server. Relayed events come once each, and in the order in which the relay has numbered them.
class IRelayListener : public IPeerListener {
 public:
  virtual void OnRegisterRoomPlayer(const SC_REGISTER_ROOM_PLAYER& reply) = 0;
  virtual void OnJoinRoomPlayer(const SC_JOIN_ROOM_PLAYER& push) = 0;
  virtual void OnJoinRoomTimeout() = 0;
  virtual void OnDisconnectRoomPlayer(const SC_DISCONNECT_ROOM_PLAYER& push) = 0;
  virtual void OnExitRoomPlayer(const SC_EXIT_ROOM_PLAYER& push) = 0;
  virtual void OnTestRelayMessage(int32_t actionTick) = 0;
  virtual void OnRelayMessage(const ParameterTable& message) = 0;
  virtual void OnRelayMessageAck(uint32_t sentNum) = 0;
  virtual void OnRequestEnterGameRoomAck(const SC_MODE_ENTER_GAMEROOM& reply) = 0;
  virtual void OnRequestEnterGameRoomNotice(const SC_MODE_ENTER_GAMEROOM_NOTICE& push) = 0;
  virtual void OnRequestGameOverAck(const SC_MODE_GAME_OVER& reply) = 0;
};

/// Reads the events of the relay server, and drops the relayed ones that are out of sequence.
class RelayHandler final : public PeerHandler {
 public:
  explicit RelayHandler(IRelayListener& listener) : PeerHandler(listener), m_listener(listener) {}

  void OnRecv(const Packet& event) override;

  /// The number of the last relayed event accepted. It outlasts a reconnect.
  uint32_t MsgNum() const { return m_msgNum; }

 private:
  bool CheckRelayMessage(const Packet& event);

  IRelayListener& m_listener;
  uint32_t m_msgNum = 0;
};

/// The connection to the relay for one match. Until `Disconnect` it reconnects by itself, and keeps telling the relay
/// how far it has got, so that the relay can send again what was lost.
class RelayInterface final : public PeerInterface {
 public:
  static constexpr Milliseconds UPDATE_INTERVAL{1000};
  static constexpr Milliseconds MESSAGE_SYNC_INTERVAL{5000};

  RelayInterface(Network& network, Clock clock, IRelayListener& listener);

  void Tick() override;

  bool RegisterRoomPlayer(const CS_REGISTER_ROOM_PLAYER& request);
  bool EnterGameRoom(const CS_MODE_ENTER_GAMEROOM& request);
  bool GameOver(const CS_MODE_GAME_OVER& request);

  /// Sends a message to everyone in the room; the relay acknowledges it by `sentNum`.
  bool RealyMessage(uint32_t sentNum, ParameterTable message);

 private:
  PeerHandler& handler() override { return m_handler; }
  void RunTimers();
  void ReportMsgNum(Milliseconds now);

  RelayHandler m_handler;
  Clock m_clock;
  Milliseconds m_updateTime;
  Milliseconds m_messageSyncTime;
};

}  // namespace orvane::protocol
