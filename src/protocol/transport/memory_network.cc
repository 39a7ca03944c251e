/*
 * Carries bytes between two ends in one process, with delays measured on the given clock.
 * `Connect` makes a link with one queue for each direction, puts the server's end in the port's
 * backlog, where `Accept` finds it, and returns the client's end. Both ends share the link, so
 * closing one or cutting the address shows at the other. The network itself holds links weakly,
 * and they live as long as their ends do.
 */
#include "protocol/transport/memory_network.h"

#include <array>
#include <deque>
#include <stdexcept>
#include <utility>

namespace orvane::protocol {

/// What the two ends of a connection share.
struct MemoryNetwork::Link {
  struct Parcel {
    Milliseconds due;
    Bytes bytes;
  };

  std::string address;
  StreamState state = StreamState::Open;
  // Indexed by the side that reads: the client takes from inbound[0] and writes into inbound[1].
  std::array<std::deque<Parcel>, 2> inbound;
};

/// One end of a link.
class MemoryNetwork::End final : public Stream {
 public:
  enum Side { kClient, kServer };

  End(MemoryNetwork& network, std::shared_ptr<Link> link, Side side)
      : m_network(network), m_link(std::move(link)), m_in(m_link->inbound[side]), m_out(m_link->inbound[1 - side]) {}

  ~End() override { m_link->state = StreamState::Closed; }

  StreamState state() const override { return m_in.empty() ? m_link->state : StreamState::Open; }

  void Write(std::span<const uint8_t> bytes) override {
    if (m_link->state != StreamState::Open) return;
    const Milliseconds delay = m_network.delay ? m_network.delay(m_link->address) : Milliseconds::zero();
    m_out.push_back({m_network.m_clock() + delay, Bytes(bytes.begin(), bytes.end())});
  }

  Bytes Read() override {
    Bytes arrived;
    // Only the front is tested, which keeps the order: a parcel due at 100 holds back one behind
    // it due at 20 until 100.
    for (; !m_in.empty() && m_in.front().due <= m_network.m_clock(); m_in.pop_front()) {
      arrived.insert(arrived.end(), m_in.front().bytes.begin(), m_in.front().bytes.end());
    }
    return arrived;
  }

 private:
  MemoryNetwork& m_network;
  std::shared_ptr<Link> m_link;
  std::deque<Link::Parcel>& m_in;
  std::deque<Link::Parcel>& m_out;
};

/// Holds an address for as long as it lives.
class MemoryNetwork::Port final : public Acceptor {
 public:
  Port(MemoryNetwork& network, std::string address) : m_network(network), m_address(std::move(address)) {
    // If this throws, the destructor does not run, so the address stays with the port that holds
    // it.
    if (!m_network.m_ports.try_emplace(m_address).second) throw std::runtime_error(m_address + " is in use");
  }

  ~Port() override { m_network.m_ports.erase(m_address); }

  std::string address() const override { return m_address; }

  std::unique_ptr<Stream> Accept() override {
    Backlog& backlog = m_network.m_ports.at(m_address);
    if (backlog.empty()) return nullptr;
    auto stream = std::move(backlog.front());
    backlog.erase(backlog.begin());
    return stream;
  }

 private:
  MemoryNetwork& m_network;
  std::string m_address;
};

MemoryNetwork::MemoryNetwork(Clock clock) : m_clock(std::move(clock)) {}

std::unique_ptr<Stream> MemoryNetwork::Connect(const std::string& address) {
  const auto link = std::make_shared<Link>();
  link->address = address;
  if (const auto port = m_ports.find(address); port != m_ports.end()) {
    port->second.push_back(std::make_unique<End>(*this, link, End::kServer));
    std::erase_if(m_links, [](const auto& known) { return known.expired(); });
    m_links.push_back(link);
  } else {
    link->state = StreamState::Unreachable;
  }
  return std::make_unique<End>(*this, link, End::kClient);
}

std::unique_ptr<Acceptor> MemoryNetwork::Listen(const std::string& host, uint16_t port) {
  // Port 0 takes the number after the last one given out, so the first is 50001.
  return std::make_unique<Port>(*this, host + ':' + std::to_string(port != 0 ? port : ++m_lastFreePort));
}

void MemoryNetwork::Cut(const std::string& address) {
  for (const auto& known : m_links) {
    const auto link = known.lock();
    if (!link || link->address != address) continue;
    link->state = StreamState::Closed;
    // The queues are emptied in place, because both ends hold references to them.
    link->inbound = {};
  }
}

}  // namespace orvane::protocol
