#pragma once

#include <utility>
#include <vector>

#include "protocol/transport/host.h"

namespace orvane::protocol {

/// A server that keeps the requests it gets, and leaves the answers to the test.
struct RecordingServer : IHostListener {
  RecordingServer(Network& network, Clock clock) : host(network.Listen("127.0.0.1", 0), std::move(clock), *this) {}

  void OnConnect(RemotePeer& peer) override { client = &peer; }
  void OnRequest(RemotePeer&, const Packet& request) override { requests.push_back(request); }
  void OnDisconnect(RemotePeer& peer) override {
    if (client == &peer) client = nullptr;
  }

  Host host;
  RemotePeer* client = nullptr;  ///< The one that connected last.
  std::vector<Packet> requests;
};

}  // namespace orvane::protocol
