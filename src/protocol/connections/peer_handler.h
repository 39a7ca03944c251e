#pragma once

#include "protocol/connections/peer_listener.h"
#include "protocol/operations/router.h"
#include "protocol/transport/channel.h"

namespace orvane::protocol {

/// Turns what happens on a connection into calls of its listener. A malformed event is logged and dropped.
///
/// A listener may destroy the connection, so a call of it is always the last thing that a handler does.
class PeerHandler {
 public:
  explicit PeerHandler(IPeerListener& listener) : m_listener(listener) {}
  virtual ~PeerHandler() = default;

  virtual void OnStatusChanged(StatusCode status);
  virtual void OnRecv(const Packet& event) = 0;

 protected:
  /// Gives the event to the listener function that the router has for it.
  template <class Listener>
  void Deliver(const Router<Listener>& router, Listener& listener, const Packet& event) {
    if (router.Dispatch(listener, event) == Routed::Unknown) OnUnrouted(event);
  }

 private:
  /// Whether this server uses the op for a family of commands, of which the unknown ones are passed over in silence.
  virtual bool HasCommands(Type op) const { return op == Type::PK_PVEMODE; }

  void OnUnrouted(const Packet& event);

  IPeerListener& m_listener;
};

}  // namespace orvane::protocol
