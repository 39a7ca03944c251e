/*
 * Checks that a prison remembers its exit numbers between calls, so a longer list extends the last
 * one and a shorter list is picked from it, until ResetLastExitNumbers clears them.
 */
#include "rules/board/player_prison_info.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/lists.h"

namespace orvane::rules {
namespace {

TEST(PrisonExitNumbers, GrowAndShrinkWithoutBeingDrawnAnew) {
  SeededRandom random(7);
  PlayerPrisonInfo prison;

  const std::vector<int> two = prison.GenerateExitNumbers(2, random);
  EXPECT_EQ(random.GetRandomCount(), 5u);
  EXPECT_TRUE(prison.CanEscape(-two[0]));

  const std::vector<int> three = prison.GenerateExitNumbers(3, random);
  EXPECT_EQ(random.GetRandomCount(), 6u);
  EXPECT_EQ(three, (std::vector{two[0], two[1], three.at(2)}));
  EXPECT_FALSE(Contains(two, three[2]));

  const std::vector<int> one = prison.GenerateExitNumbers(1, random);
  EXPECT_TRUE(Contains(three, one.at(0)));
  EXPECT_EQ(one.size(), 1u);
  EXPECT_TRUE(std::ranges::is_permutation(prison.GenerateExitNumbers(6, random), std::vector{1, 2, 3, 4, 5, 6}));
  // Two draws since the count of 6 cover both the shrink to one number and the growth to six.
  EXPECT_EQ(random.GetRandomCount(), 8u);

  prison.ResetLastExitNumbers();
  EXPECT_FALSE(prison.CanEscape(one[0]));
}

}  // namespace
}  // namespace orvane::rules
