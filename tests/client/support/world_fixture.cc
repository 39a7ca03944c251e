/*
 * Runs the shared world until a client's screen or line is in the state that a test needs.
 */
#include "client/support/world_fixture.h"

namespace orvane::test {

testing::AssertionResult WorldTest::Sees(std::string_view text, double limitSeconds) {
  if (world.RunUntil([text] { return ui::Driver::Shows(text); }, limitSeconds)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "never shown: " << text;
}

void WorldTest::PressOk(sim::Client& client) {
  world.RunUntil([] { return ui::Driver::CanTap("Ok"); });
  client.hand().Tap("Ok");
}

sim::Client& WorldTest::CutTheLine(sim::Client& client) {
  // With equal bounds the delay has no spread: it is 40 ms each time.
  client.link().quality = {.minDelaySeconds = 0.04, .maxDelaySeconds = 0.04};
  client.link().Cut();
  world.Step();
  return client;
}

}  // namespace orvane::test
