#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "protocol/operations/operations.h"
#include "protocol/transport/peer.h"

namespace orvane::test {

/// The network and the clock of a test's clients, with what lets a moment pass.
struct Wiring {
  protocol::Network& network;
  protocol::Clock clock;
  std::function<void()> step;
};

/// Thrown by a link that has lost its server while it waited.
struct LinkLost : std::runtime_error {
  LinkLost() : std::runtime_error("The connection has ended") {}
};

/// One bare connection to a server, whose calls wait for their answers and throw if none comes.
class TestLink {
 public:
  TestLink(Wiring wiring, const std::string& address);

  void Send(protocol::Packet request) { m_peer.Send(std::move(request)); }

  /// Connects again on the same line, which tells the server what it took of the connection before.
  void Reconnect(const std::string& address);

  /// Takes the oldest event of that kind.
  template <class Record>
  Record Await(const protocol::Message<Record>& message) {
    return message.Decode(Await(message.route)).value();
  }
  protocol::Packet Await(protocol::Route route);

  template <class Request, class Reply>
  Reply Ask(const protocol::Operation<Request, Reply>& operation, std::type_identity_t<Request> request = {}) {
    Send(operation.request.Encode(std::move(request)));
    return Await(operation.reply);
  }

  /// Sends a request that is to be refused, and answers why it was.
  protocol::ErrorCode Refusal(protocol::Packet request);

  /// Takes all events that have arrived by now.
  std::vector<protocol::Packet> TakeEvents();

  /// Keeps the connection alive while the test lets time pass.
  void Service();

 private:
  void WaitUntil(const std::function<bool()>& isDone);

  Wiring m_wiring;
  protocol::Peer m_peer;
  std::deque<protocol::Packet> m_events;
};

}  // namespace orvane::test
