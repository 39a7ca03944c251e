#pragma once

#include <gmock/gmock.h>

#include "support/logged_problems.h"

namespace orvane::test {

/// For a test that goes on after its match has closed. These clients lack the lobby's scenes, which is the only problem
/// that may be logged while this lives.
class WithoutLobby {
 public:
  ~WithoutLobby() { EXPECT_THAT(m_problems.Lines(), testing::Each(testing::HasSubstr("missing scene"))); }

 private:
  LoggedProblems m_problems;
};

}  // namespace orvane::test
