/*
 * Keeps the client's connection as a state machine that moves on as `NextReport` is called, while
 * `Service` only works the channel. A connection that opens gets a new number and begins with a
 * Hello that carries the receipts of earlier ones. When it ends, its own receipt is kept before
 * the channel goes.
 */
#include "protocol/transport/peer.h"

#include <utility>

namespace orvane::protocol {
namespace {

constexpr size_t kKeptReceipts = 4;

}  // namespace

Peer::Peer(Network& network, Clock clock) : m_network(network), m_clock(std::move(clock)) {}

void Peer::Connect(const std::string& address, std::string application) {
  if (m_state != PeerState::Disconnected) return;
  m_application = std::move(application);
  m_channel.emplace(m_network.Connect(address), m_clock);
  m_state = PeerState::Connecting;
}

void Peer::Disconnect() {
  if (m_state != PeerState::Connected) return;
  KeepReceipt();
  m_channel.reset();
  // `Connect` stays without effect until `NextReport` has reported the disconnection.
  m_state = PeerState::Disconnecting;
}

bool Peer::Send(Packet packet) { return m_state == PeerState::Connected && m_channel->Send(std::move(packet)); }

void Peer::Service() {
  if (m_channel) m_channel->Service();
}

std::optional<Peer::Report> Peer::NextReport() {
  if (m_state == PeerState::Connecting) return NextWhileConnecting();
  if (m_state == PeerState::Connected) return NextWhileConnected();
  if (m_state == PeerState::Disconnecting) return End(StatusCode::Disconnected);
  return std::nullopt;
}

std::optional<Peer::Report> Peer::NextWhileConnecting() {
  if (m_channel->hasOpened()) {
    m_connection = ++m_lastConnection;
    m_taken = 0;
    m_channel->Send(Hello{m_application, m_connection, m_receipts});
    m_state = PeerState::Connected;
    return StatusCode::Connected;
  }
  if (const auto ending = m_channel->ending()) return End(*ending);
  return std::nullopt;
}

std::optional<Peer::Report> Peer::NextWhileConnected() {
  // Frames are asked for before the ending, so that what the channel can still give is reported
  // and counted first.
  if (auto frame = m_channel->Receive()) {
    if (auto* packet = std::get_if<Packet>(&*frame)) {
      ++m_taken;
      return std::move(*packet);
    }
    return End(StatusCode::BadFrame);
  }
  if (const auto ending = m_channel->ending()) return End(*ending);
  return std::nullopt;
}

StatusCode Peer::End(StatusCode status) {
  KeepReceipt();
  m_channel.reset();
  m_state = PeerState::Disconnected;
  return status;
}

void Peer::KeepReceipt() {
  // The number is 0 if the attempt did not open or `Disconnect` has already kept the receipt, so
  // `End` adds nothing then.
  if (m_connection == 0) return;
  // The oldest goes first: with receipts 1 to 4 held, the end of connection 5 leaves 2 to 5.
  if (m_receipts.size() == kKeptReceipts) m_receipts.erase(m_receipts.begin());
  m_receipts.push_back({std::exchange(m_connection, 0), m_taken});
}

}  // namespace orvane::protocol
