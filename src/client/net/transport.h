#pragma once

#include "protocol/transport/network.h"

namespace orvane::inline client {

/// The network that this App's connections run over: TLS over TCP, unless it has been given another.
protocol::Network& Transport();

/// Call it before the first connection is made. The network must outlive the App.
void UseTransport(protocol::Network& network);

/// The App's real time, for the time-outs of its connections.
protocol::Clock TransportClock();

}  // namespace orvane::inline client
