#include "server/support/test_world.h"

namespace orvane::test {

TestWorld::TestWorld(server::Options serverOptions) : options(std::move(serverOptions)) {
  if (!options.seed) options.seed = 1;
  Restart();
}

Wiring TestWorld::wiring() {
  return {network, [this] { return now; }, [this] { Step(); }};
}

void TestWorld::Restart() {
  if (server) options.ahead = server->calendar().ahead();
  server.emplace(network, wiring().clock, [this] { return ClockUtc(); }, options);
  ++*options.seed;
}

void TestWorld::Pass(protocol::Milliseconds duration) {
  for (const auto end = now + duration; now < end;) Step();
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
