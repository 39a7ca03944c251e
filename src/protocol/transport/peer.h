#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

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
  /// Keeps what was taken of the connection that ends, for the next ones to tell the server.
  void KeepReceipt();
  std::optional<Report> NextWhileConnecting();
  std::optional<Report> NextWhileConnected();
  StatusCode End(StatusCode status);

  Network& m_network;
  Clock m_clock;
  std::string m_application;
  std::optional<Channel> m_channel;
  PeerState m_state = PeerState::Disconnected;
  /// The present connection, 0 between connections, and how many of its events have been taken. A server compares
  /// the numbers only among the connections that take up one account, those of one client, which starts anew with a
  /// log-in that loads the account.
  uint64_t m_connection = 0;
  uint64_t m_lastConnection = 0;
  uint32_t m_taken = 0;
  /// Of the last few connections that reached the server, the latest last.
  std::vector<Receipt> m_receipts;
};

}  // namespace orvane::protocol
