#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "protocol/transport/network.h"

namespace orvane::sim {

/// How good one client's way to the servers is. The default is perfect.
struct LinkQuality {
  /// Each write takes between these two, in either direction.
  double minDelaySeconds = 0;
  double maxDelaySeconds = 0;
  /// The share of writes that hold up their connection for `stallSeconds`.
  double stallChance = 0;
  double stallSeconds = 3;
  /// The share of writes at which the connection breaks instead.
  double dropChance = 0;
};

/// One client's way into a shared network, with delays and mishaps of its own that follow from a seed.
class Link final : public protocol::Network {
 public:
  Link(protocol::Network& network, protocol::Clock clock, uint32_t seed);

  std::unique_ptr<protocol::Stream> Connect(const std::string& address) override;
  std::unique_ptr<protocol::Acceptor> Listen(const std::string& host, uint16_t port) override;

  /// Breaks the connections to this address, or all of them, and loses what is on its way.
  void Cut(const std::string& address = {});
  /// Offline, nothing can be reached, and what was open is cut.
  void SetOffline(bool offline);
  bool offline() const { return m_offline; }

  /// When something that sets out now will have arrived.
  protocol::Milliseconds DrawArrival();
  /// How many connections have been broken so far.
  int cutCount() const { return m_cutCount; }

  LinkQuality quality;

 private:
  class Connection;

  bool Happens(double chance);

  protocol::Network& m_network;
  protocol::Clock m_clock;
  std::mt19937 m_random;
  std::vector<Connection*> m_connections;
  bool m_offline = false;
  int m_cutCount = 0;
};

}  // namespace orvane::sim
