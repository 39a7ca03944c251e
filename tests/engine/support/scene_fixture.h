#pragma once

#include "engine/support/app_fixture.h"
#include "engine/support/probe.h"

namespace orvane::test {

/// A base class of its own, so that the journal outlives the App whose components write to it.
struct WithJournal {
  Journal journal;
};

/// An App and a journal, for the tests of the engine itself.
class SceneTest : protected WithJournal, public AppTest {
 protected:
  Probe* AddProbe(std::string name, NodeArg parent = {}) {
    return Node::Create(std::move(name), parent)->Add<Probe>(journal);
  }
};

inline testing::AssertionResult IsNear(Vec3 actual, Vec3 expected) {
  if (Distance(actual, expected) < 2e-3f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

}  // namespace orvane::test
