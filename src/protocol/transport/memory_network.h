#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "protocol/transport/network.h"

namespace orvane::protocol {

/// A network within one thread, whose bytes take as long as its owner says on a clock of the owner's.
class MemoryNetwork final : public Network {
 public:
  explicit MemoryNetwork(Clock clock);

  std::unique_ptr<Stream> Connect(const std::string& address) override;
  std::unique_ptr<Acceptor> Listen(const std::string& host, uint16_t port) override;

  /// Resets every connection to `address`, and loses the bytes that are on their way.
  void Cut(const std::string& address);

  /// How long the next write on a connection to the address takes, in either direction. Writes keep their order, so
  /// one long delay stalls all that follow it.
  std::function<Milliseconds(const std::string& address)> delay;

 private:
  struct Link;
  class End;
  class Port;
  using Backlog = std::vector<std::unique_ptr<Stream>>;

  Clock m_clock;
  std::map<std::string, Backlog> m_ports;
  std::vector<std::weak_ptr<Link>> m_links;
  uint16_t m_lastFreePort = 50000;
};

}  // namespace orvane::protocol
