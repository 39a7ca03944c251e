#pragma once

#include "protocol/connections/peer_interface.h"
#include "protocol/records/matching.h"

namespace orvane::protocol {

/// Hears the match server.
class IMatchListener : public IPeerListener {
 public:
  virtual void OnJoinRandom(const SC_JOIN_RANDOM& reply) = 0;
  virtual void OnJoinRoom(const SC_JOIN_ROOM& reply) = 0;
  virtual void OnJoinRoomMember(const SC_JOIN_ROOM_MEMBER& push) = 0;
  virtual void OnExitRoomMember(const SC_EXIT_ROOM_MEMBER& push) = 0;
  virtual void OnEnterGame() = 0;
  virtual void OnReadyGame() = 0;
  virtual void OnStartGame(const SC_START_GAME& reply) = 0;
  virtual void OnMatchingResult(const SC_MODE_REQUEST_MATCHING& reply) = 0;
};

/// Reads the events of the match server.
class MatchHandler final : public PeerHandler {
 public:
  explicit MatchHandler(IMatchListener& listener) : PeerHandler(listener), m_listener(listener) {}

  void OnStatusChanged(StatusCode status) override;
  void OnRecv(const Packet& event) override;

 private:
  IMatchListener& m_listener;
};

/// The connection to the match server. A connect that fails reaches `OnDisconnect`, like a lost connection.
class MatchInterface final : public PeerInterface {
 public:
  MatchInterface(Network& network, Clock clock, IMatchListener& listener);

  bool JoinRandom(const CS_JOIN_RANDOM& request);
  bool JoinRoom(const CS_JOIN_ROOM& request);
  bool EnterGame();
  bool ReadyGame(const CS_READY_GAME& request);
  bool StartGame();
  bool RequestMatching(const CS_MODE_REQUEST_MATCHING& request);

 private:
  PeerHandler& handler() override { return m_handler; }

  MatchHandler m_handler;
};

}  // namespace orvane::protocol
