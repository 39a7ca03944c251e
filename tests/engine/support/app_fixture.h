#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/app.h"
#include "engine/scene/component.h"

namespace orvane::test {

/// A fixture with a headless, seeded App, which is current throughout the test.
class AppTest : public testing::Test {
 protected:
  void StepFrames(int count = 1);
  void StepSeconds(double seconds);
  /// Steps until the condition holds, as in `ASSERT_TRUE(StepUntil(...))`. The limit is in seconds of the App's time.
  [[nodiscard]] testing::AssertionResult StepUntil(const std::function<bool()>& condition, double limit = 60);

  /// A new component on a node of its own.
  template <class T>
  T* Spawn(Node* parent = nullptr) {
    return Node::Create("Spawned", parent)->Add<T>();
  }

  App app{{.seed = 1}};
};

}  // namespace orvane::test
