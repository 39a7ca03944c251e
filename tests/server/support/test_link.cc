/*
 * Turns an asynchronous connection into calls that block on simulated time. Every wait goes
 * through WaitUntil, which services the peer, tests its condition and takes a step if it must go
 * on. Service moves arrived packets into one queue, from which Await removes the oldest match and
 * TakeEvents removes all.
 */
#include "server/support/test_link.h"

#include <algorithm>

namespace orvane::test {

using namespace protocol;

TestLink::TestLink(Wiring wiring, const std::string& address)
    : m_wiring(std::move(wiring)), m_peer(m_wiring.network, m_wiring.clock) {
  m_peer.Connect(address, "Test");
  WaitUntil([&] { return m_peer.state() == PeerState::Connected; });
}

void TestLink::Reconnect(const std::string& address) {
  m_peer.Disconnect();
  // Collects what the old connection still has to report, so that the clear below drops it and no
  // old packet answers a later Await.
  Service();
  m_events.clear();
  m_peer.Connect(address, "Test");
  WaitUntil([&] { return m_peer.state() == PeerState::Connected; });
}

Packet TestLink::Await(Route route) {
  auto event = m_events.end();
  WaitUntil([&] {
    // An error ends any wait, so a refused request need not run into the deadline. The search is
    // repeated after each Service, whose pushes invalidate deque iterators.
    event = std::ranges::find_if(m_events, [&](const Packet& packet) {
      return Route::Of(packet) == route || OpCodeOf(packet) == Type::PK_ERR_MESSAGE;
    });
    return event != m_events.end();
  });

  Packet packet = std::move(*event);
  m_events.erase(event);
  if (Route::Of(packet) == route) return packet;

  const Error error = op::ErrorReply.Decode(packet).value();
  throw std::runtime_error(EnumName(error.request) + " was refused: " + EnumName(error.code) + ' ' + error.message);
}

ErrorCode TestLink::Refusal(Packet request) {
  Send(std::move(request));
  return Await(op::ErrorReply).code;
}

std::vector<Packet> TestLink::TakeEvents() {
  Service();
  std::vector<Packet> events(m_events.begin(), m_events.end());
  m_events.clear();
  return events;
}

void TestLink::Service() {
  m_peer.Service();
  while (auto report = m_peer.NextReport()) {
    if (auto* event = std::get_if<Packet>(&*report)) m_events.push_back(std::move(*event));
  }
}

void TestLink::WaitUntil(const std::function<bool()>& isDone) {
  const Milliseconds deadline = m_wiring.clock() + std::chrono::minutes(2);
  // The condition is tested before the state, so an answer that came just ahead of a disconnect
  // still counts.
  for (Service(); !isDone(); Service()) {
    if (m_peer.state() == PeerState::Disconnected) throw LinkLost();
    if (m_wiring.clock() > deadline) throw std::runtime_error("No answer has come");
    m_wiring.step();
  }
}

}  // namespace orvane::test
