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

}  // namespace orvane::test
