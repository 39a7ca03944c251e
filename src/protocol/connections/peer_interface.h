#pragma once

#include <string>

#include "core/tracked.h"
#include "protocol/connections/peer_handler.h"
#include "protocol/transport/peer.h"

namespace orvane::protocol {

/// The client's connection to one server. It remembers where it goes, so that it can connect again.
class PeerInterface : public Tracked {
 public:
  PeerInterface(Network& network, Clock clock);

  /// Ignored while connecting or connected. While disconnecting, it is carried out once that is done.
  void Connect(std::string serverAddr, std::string serverName);

  /// Disconnects if connected, which the listener hears in a later `Tick`, and calls off a connect that waits for that.
  void Disconnect();

  /// Already true while a connect is under way.
  bool IsConnected() const;

  /// The transport encrypts the whole connection, so this only tells whether there is one.
  bool EstablishEncryption() const { return m_peer.state() == PeerState::Connected; }

  /// Runs the listener for everything that has happened since the last call. It may destroy this connection.
  virtual void Tick();

 protected:
  /// Returns whether the request was queued.
  bool Send(Packet request) { return m_peer.Send(std::move(request)); }

  void Reconnect() { m_peer.Connect(m_connAddr, m_connName); }

  /// True before the first `Connect` and after `Disconnect`.
  bool isClosed() const { return m_closed; }

 private:
  virtual PeerHandler& handler() = 0;

  Peer m_peer;
  std::string m_connAddr;
  std::string m_connName;
  bool m_closed = true;
  bool m_connectWaits = false;
};

}  // namespace orvane::protocol
