/*
 * Keeps the address and the wish to connect, while the peer does the transport work and `Tick`
 * passes its reports to the handler.
 */
#include "protocol/connections/peer_interface.h"

#include <utility>

#include "core/log.h"

namespace orvane::protocol {

PeerInterface::PeerInterface(Network& network, Clock clock) : m_peer(network, std::move(clock)) {}

void PeerInterface::Connect(std::string serverAddr, std::string serverName) {
  m_closed = false;
  m_connAddr = std::move(serverAddr);
  m_connName = std::move(serverName);
  // A connect asked for during a disconnect is remembered here and carried out by a later `Tick`.
  m_connectWaits = m_peer.state() == PeerState::Disconnecting;
  Reconnect();
}

void PeerInterface::Disconnect() {
  m_closed = true;
  m_connectWaits = false;
  m_peer.Disconnect();
}

bool PeerInterface::IsConnected() const {
  return m_peer.state() == PeerState::Connecting || m_peer.state() == PeerState::Connected;
}

void PeerInterface::Tick() {
  // Any callback below may destroy this object, so the watch on the stack is asked before a member
  // is read again.
  const LifeWatch self(this);
  m_peer.Service();
  while (const auto report = m_peer.NextReport()) {
    Guarded([&] {
      if (const auto* status = std::get_if<StatusCode>(&*report)) return handler().OnStatusChanged(*status);
      LogDebug("OnEvent");
      handler().OnRecv(std::get<Packet>(*report));
    });
    // Whoever disconnects from inside a callback hears of it in a later call, like everyone else.
    if (!self.IsAlive() || m_peer.state() == PeerState::Disconnecting) return;
  }
  // The flag is cleared as it is read, so one waiting connect leads to one attempt.
  if (std::exchange(m_connectWaits, false)) Reconnect();
}

}  // namespace orvane::protocol
