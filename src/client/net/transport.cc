/*
 * Gives an App's connections their network and their clock: a network handed in beforehand, or
 * else a TLS one of the App's own.
 */
#include "client/net/transport.h"

#include "core/per_app.h"
#include "engine/scene/clock.h"
#include "protocol/transport/tls_network.h"

namespace orvane::inline client {
namespace {

PerApp<protocol::Network*> s_givenNetwork;
PerApp<protocol::TlsNetwork> s_tlsNetwork;

}  // namespace

protocol::Network& Transport() { return *s_givenNetwork ? **s_givenNetwork : *s_tlsNetwork; }

void UseTransport(protocol::Network& network) { *s_givenNetwork = &network; }

protocol::Clock TransportClock() {
  // Holds the clock by reference, so the function must not outlive it.
  return [&clock = AppClock()] {
    return std::chrono::duration_cast<protocol::Milliseconds>(std::chrono::duration<double>(clock.realTime()));
  };
}

}  // namespace orvane::inline client
