/*
 * Runs the server's side of its connections from `Tick`: waiting streams become peers, their
 * frames go to the listener, and peers that have ended are dropped. A peer's first frame must be a
 * Hello and the later ones packets. A frame out of that order, or a listener that throws on one,
 * closes that peer alone.
 */
#include "protocol/transport/host.h"

#include <utility>

#include "core/log.h"

namespace orvane::protocol {
namespace {

constexpr size_t kMaxPeers = 256;

}  // namespace

Host::Host(std::unique_ptr<Acceptor> acceptor, Clock clock, IHostListener& listener)
    : m_acceptor(std::move(acceptor)), m_clock(std::move(clock)), m_listener(listener) {}

void Host::Tick() {
  AcceptPeers();
  for (auto next = m_peers.begin(); next != m_peers.end();) {
    const auto peer = next++;
    Serve(*peer);
    if (!peer->m_closing && !peer->m_channel.ending()) continue;

    // A peer without a Hello was not announced to the listener, so its end is not either.
    if (peer->m_hello) Guarded([&] { m_listener.OnDisconnect(*peer); });
    m_peers.erase(peer);
  }
}

void Host::AcceptPeers() {
  while (auto stream = m_acceptor->Accept()) {
    if (m_peers.size() < kMaxPeers) m_peers.emplace_back(std::move(stream), m_clock);
  }
}

void Host::Serve(RemotePeer& peer) {
  peer.m_channel.Service();
  while (!peer.m_closing) {
    auto frame = peer.m_channel.Receive();
    if (!frame) return;
    if (!Guarded([&] { Deliver(peer, std::move(*frame)); })) peer.Close();
  }
}

void Host::Deliver(RemotePeer& peer, Frame frame) {
  if (auto* hello = std::get_if<Hello>(&frame); hello && !peer.m_hello) {
    // Stored first, since the listener may ask for the name, and so that `OnDisconnect` follows
    // even if `OnConnect` throws.
    peer.m_hello = std::move(*hello);
    m_listener.OnConnect(peer);
  } else if (const auto* request = std::get_if<Packet>(&frame); request && peer.m_hello) {
    m_listener.OnRequest(peer, *request);
  } else {
    peer.Close();
  }
}

}  // namespace orvane::protocol
