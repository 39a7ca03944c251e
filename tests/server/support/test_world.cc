/*
 * Drives the server and all players from one simulated clock. Step moves the time on by 20 ms,
 * ticks the server and then services each player. A waiting link calls Step through its wiring, so
 * one player's wait moves the whole world.
 */
#include "server/support/test_world.h"

#include "core/enum.h"
#include "protocol/operations/numbering.h"

namespace orvane::test {

TestWorld::TestWorld(server::Options serverOptions) : options(std::move(serverOptions)) {
  if (!options.seed) options.seed = 1;
  Restart();
}

Wiring TestWorld::wiring() {
  return {network, [this] { return now; }, [this] { Step(); }};
}

void TestWorld::Restart() {
  // Read before the emplace destroys the old server. The seed is raised after each start, so with
  // the default the first server gets 1 and the next one 2.
  if (server) options.ahead = server->calendar().ahead();
  server.emplace(network, wiring().clock, [this] { return ClockUtc(); }, options);
  ++*options.seed;
}

protocol::SC_ARENA_MATCH_START TestWorld::Seat(TestPlayer& first, TestPlayer& second) {
  // Both have to queue before either starts, because StartMatch blocks until the opponent is
  // there.
  first.Queue();
  second.Queue();
  auto start = first.StartMatch();
  second.StartMatch();
  first.JoinRelay();
  second.JoinRelay();
  return start;
}

void TestWorld::Pass(protocol::Milliseconds duration) {
  // Time passes in whole steps, so 50 ms becomes three steps, or 60 ms.
  for (const auto end = now + duration; now < end;) Step();
}

std::vector<std::string> TestWorld::Heard(TestPlayer& player) {
  constexpr size_t kPrefix = std::string_view("PK_").size();
  Pass(protocol::Milliseconds(100));
  std::vector<std::string> lines;
  for (const protocol::Packet& event : player.relay->TakeEvents()) {
    const protocol::Type op = protocol::OpCodeOf(event);
    const auto what = op == protocol::Type::PK_RELAY_MESSAGE ? TextOf(event) : EnumName(op).substr(kPrefix);
    const auto number = protocol::SequenceNumber::Of(event);
    lines.push_back(number ? std::to_string(*number) + ' ' + what : what);
  }
  return lines;
}

DateTime TestWorld::utc() const { return server->calendar().Now(); }

DateTime TestWorld::ClockUtc() const {
  return DateTime::FromCivil({2030, 12, 14}) + TimeSpan{now.count() * kTicksPerMillisecond};
}

void TestWorld::Step() {
  now += protocol::Milliseconds(20);
  server->Tick();
  for (TestPlayer& player : players) player.Service();
}

}  // namespace orvane::test
