/*
 * Counts what nested scopes report to a recording switch: true when the outermost begins, false
 * when it ends, and nothing for the one inside.
 */
#include "engine/platform/heap.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane {
namespace {

std::vector<bool> s_told;

TEST(GiveBackFreedMemory, TellsTheAllocatorOnceAsTheFirstScopeBeginsAndOnceAsTheLastEnds) {
  GiveBackFreedMemory::SetSwitch([](bool atOnce) { s_told.push_back(atOnce); });
  {
    const GiveBackFreedMemory change;
    {
      const GiveBackFreedMemory overlapping;
    }
    EXPECT_EQ(s_told, std::vector{true});
  }
  EXPECT_EQ(s_told, (std::vector{true, false}));
  // Without a switch a scope must pass silently, so the count stays at 2.
  GiveBackFreedMemory::SetSwitch(nullptr);
  {
    const GiveBackFreedMemory unheard;
  }
  EXPECT_EQ(s_told.size(), 2u);
}

}  // namespace
}  // namespace orvane
