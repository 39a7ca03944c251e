#pragma once

#include <map>

#include "protocol/transport/host.h"
#include "server/refusal.h"

namespace orvane::server {

/// One of the three servers: keeps a `Client` for each connection, and answers a refused request with its error.
template <class Client>
class Service : public protocol::IHostListener {
 protected:
  /// May throw `Refused`.
  virtual void Serve(Client& client, const protocol::Packet& request) = 0;
  virtual void OnLeave(Client&) {}

  std::map<const protocol::RemotePeer*, Client> m_clients;

 private:
  void OnConnect(protocol::RemotePeer& peer) final { m_clients.emplace(&peer, Client{peer}); }

  void OnRequest(protocol::RemotePeer& peer, const protocol::Packet& request) final try {
    Serve(m_clients.at(&peer), request);
  } catch (const Refused& refused) {
    peer.Send(refused.ReplyTo(request));
  }

  void OnDisconnect(protocol::RemotePeer& peer) final { OnLeave(m_clients.extract(&peer).mapped()); }
};

}  // namespace orvane::server
