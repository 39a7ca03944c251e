#pragma once

#include <list>
#include <optional>

#include "protocol/transport/memory_network.h"
#include "server/server.h"
#include "server/support/test_player.h"

namespace orvane::test {

/// A server and its players on a simulated network and clock.
struct TestWorld {
  explicit TestWorld(server::Options options = {});
  TestWorld(const TestWorld&) = delete;

  Wiring wiring();
  TestPlayer& AddPlayer() { return players.emplace_back(wiring(), server->gameAddress()); }
  /// A new server on the same store.
  void Restart();
  void Pass(protocol::Milliseconds duration);
  DateTime utc() const;

  server::Options options;
  protocol::Milliseconds now{0};
  /// Moves the calendar without making anyone wait.
  TimeSpan calendarShift;
  protocol::MemoryNetwork network{[this] { return now; }};
  std::optional<server::Server> server;
  std::list<TestPlayer> players;

 private:
  void Step();
};

}  // namespace orvane::test
