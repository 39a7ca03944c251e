/*
 * Drives the test's App by whole frames: by a count, by a time, or until a condition holds, which
 * is tested before the first step.
 */
#include "engine/support/app_fixture.h"

#include <cmath>

namespace orvane::test {

void AppTest::StepFrames(int count) {
  for (int i = 0; i < count; ++i) app.Step();
}

// Rounds, since truncating a quotient such as 5.9999 would lose a frame.
void AppTest::StepSeconds(double seconds) { StepFrames(static_cast<int>(std::lround(seconds / App::kDefaultStep))); }

testing::AssertionResult AppTest::StepUntil(const std::function<bool()>& condition, double limit) {
  const double deadline = app.clock().realTime() + limit;
  while (!condition()) {
    if (app.clock().realTime() >= deadline)
      return testing::AssertionFailure() << "still waiting after " << limit << " s";
    app.Step();
  }
  return testing::AssertionSuccess();
}

}  // namespace orvane::test
