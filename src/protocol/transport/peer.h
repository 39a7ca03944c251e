#pragma once

#include <optional>
#include <string>
#include <variant>

#include "protocol/transport/channel.h"

namespace orvane::protocol {

enum class PeerState { Disconnected, Connecting, Connected, Disconnecting };

/// The client's end of a connection. It calls nobody: its owner services it and then takes what has happened.
class Peer {
 public:
  using Report = std::variant<StatusCode, Packet>;

  Peer(Network& network, Clock clock);

  /// Starts to connect if disconnected, and is otherwise ignored.
  void Connect(const std::string& address, std::string application);

  /// Starts to disconnect if connected, and is otherwise ignored. Events not yet taken are lost.
  void Disconnect();

  /// Returns whether the packet was queued, which takes a connection.
  bool Send(Packet packet);

  void Service();

  /// The next status change or event; the state changes as these are taken.
  std::optional<Report> NextReport();

  PeerState state() const { return m_state; }

 private:
  std::optional<Report> NextWhileConnecting();
  std::optional<Report> NextWhileConnected();
  StatusCode End(StatusCode status);

  Network& m_network;
  Clock m_clock;
  std::string m_application;
  std::optional<Channel> m_channel;
  PeerState m_state = PeerState::Disconnected;
};

}  // namespace orvane::protocol
