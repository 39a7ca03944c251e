/*
 * Runs the tests under a log observer that turns a problem line into a test failure while no
 * LoggedProblems is alive.
 */
#include <gmock/gmock.h>

#include "support/logged_problems.h"

int main(int argc, char** argv) {
  using orvane::test::LoggedProblems;

  testing::InitGoogleMock(&argc, argv);
  orvane::SetConsoleLogLevel(orvane::LogLevel::Warning);
  // Stays in scope until RUN_ALL_TESTS has returned, so it covers the whole run.
  const orvane::LogObserver failOnProblems([](orvane::LogLevel level, std::string_view line) {
    if (LoggedProblems::IsProblem(level) && !LoggedProblems::AreCollected()) ADD_FAILURE() << "logged: " << line;
  });
  return RUN_ALL_TESTS();
}
