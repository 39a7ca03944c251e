/*
 * Carries a client's streams over a shared network while delaying or breaking them at random. Each
 * stream from Connect wraps one of the inner network's and queues bytes both ways, each parcel
 * stamped with an arrival time from the link's clock and seeded generator. Nothing moves by
 * itself: queued bytes advance only when the owner writes to, reads from or destroys the stream.
 * Streams register with their link so that Cut can reach them, and must not outlive it.
 */
#include "sim/world/link.h"

#include <deque>

namespace orvane::sim {

/// The client's end of a stream, which holds back the bytes of both directions until they are due.
class Link::Connection final : public protocol::Stream {
 public:
  Connection(Link& link, std::string address) : m_link(link), m_address(std::move(address)) {
    if (!link.m_offline) m_stream = link.m_network.Connect(m_address);
    link.m_connections.push_back(this);
  }

  // Bytes still queued go out at once, due or not, so that a message written just before closing
  // is not lost. The queue holds something only while m_stream is set: Write queues nothing
  // without it, and Cut clears both together.
  ~Connection() override {
    for (const Parcel& parcel : m_outbound) m_stream->Write(parcel.bytes);
    std::erase(m_link.m_connections, this);
  }

  protocol::StreamState state() const override {
    if (!m_stream) return m_stateWithoutStream;
    // Bytes held back keep the state Open even if the inner stream has closed, so a reader does
    // not stop before they are due.
    return m_inbound.empty() ? m_stream->state() : protocol::StreamState::Open;
  }

  void Write(std::span<const uint8_t> bytes) override {
    if (!m_stream) return;
    Post(m_outbound, {bytes.begin(), bytes.end()});
    Flush();
  }

  protocol::Bytes Read() override {
    if (!m_stream) return {};
    Flush();
    Post(m_inbound, m_stream->Read());
    return TakeDue(m_inbound);
  }

  void Cut() {
    if (!m_stream) return;
    m_stream.reset();
    m_stateWithoutStream = protocol::StreamState::Closed;
    m_inbound.clear();
    m_outbound.clear();
    ++m_link.m_cutCount;
  }

  const std::string& address() const { return m_address; }

 private:
  struct Parcel {
    protocol::Milliseconds due;
    protocol::Bytes bytes;
  };

  void Post(std::deque<Parcel>& queue, protocol::Bytes bytes) {
    if (bytes.empty()) return;
    // A drop loses this parcel and all that is queued in both directions, and leaves m_stream null
    // for the caller.
    if (m_link.Happens(m_link.quality.dropChance)) return Cut();
    queue.push_back({m_link.DrawArrival(), std::move(bytes)});
  }

  protocol::Bytes TakeDue(std::deque<Parcel>& queue) const {
    protocol::Bytes due;
    // Stops at the first parcel that is not due, so a stalled one holds back those behind it and
    // the bytes keep their order.
    for (; !queue.empty() && queue.front().due <= m_link.m_clock(); queue.pop_front()) {
      due.insert(due.end(), queue.front().bytes.begin(), queue.front().bytes.end());
    }
    return due;
  }

  void Flush() {
    if (const protocol::Bytes due = TakeDue(m_outbound); !due.empty()) m_stream->Write(due);
  }

  Link& m_link;
  std::string m_address;
  std::unique_ptr<protocol::Stream> m_stream;
  protocol::StreamState m_stateWithoutStream = protocol::StreamState::Unreachable;
  std::deque<Parcel> m_inbound;
  std::deque<Parcel> m_outbound;
};

Link::Link(protocol::Network& network, protocol::Clock clock, uint32_t seed)
    : m_network(network), m_clock(std::move(clock)), m_random(seed) {}

std::unique_ptr<protocol::Stream> Link::Connect(const std::string& address) {
  return std::make_unique<Connection>(*this, address);
}

std::unique_ptr<protocol::Acceptor> Link::Listen(const std::string& host, uint16_t port) {
  return m_network.Listen(host, port);
}

void Link::Cut(const std::string& address) {
  for (Connection* connection : m_connections) {
    if (address.empty() || connection->address() == address) connection->Cut();
  }
}

void Link::SetOffline(bool offline) {
  m_offline = offline;
  if (offline) Cut();
}

bool Link::Happens(double chance) { return chance > 0 && std::bernoulli_distribution(chance)(m_random); }

protocol::Milliseconds Link::DrawArrival() {
  // The minimum must not exceed the maximum. A drawn delay of 0.1 s with a stall of 3 s arrives
  // 3.1 s from now.
  double seconds = std::uniform_real_distribution(quality.minDelaySeconds, quality.maxDelaySeconds)(m_random);
  if (Happens(quality.stallChance)) seconds += quality.stallSeconds;
  return m_clock() + std::chrono::duration_cast<protocol::Milliseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace orvane::sim
