#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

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
  /// Queues two players, lets the server pair them and seats both in the match's room; the first's start.
  protocol::SC_ARENA_MATCH_START Seat(TestPlayer& first, TestPlayer& second);
  /// A new server on the same store, whose calendar goes on where it was.
  void Restart();
  void Pass(protocol::Milliseconds duration);
  /// What has come to the player from the relay by a moment from now, with the sequence numbers.
  std::vector<std::string> Heard(TestPlayer& player);
  /// The server's calendar.
  DateTime utc() const;
  /// The time of day on the simulated clock, which the calendar runs ahead of.
  DateTime ClockUtc() const;

  server::Options options;
  protocol::Milliseconds now{0};
  protocol::MemoryNetwork network{[this] { return now; }};
  std::optional<server::Server> server;
  std::list<TestPlayer> players;

 private:
  void Step();
};

}  // namespace orvane::test
