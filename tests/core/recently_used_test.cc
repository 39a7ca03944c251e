#include "core/recently_used.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

TEST(RecentlyUsed, KeepingOneTooManyGivesUpTheOneUsedLeastLately) {
  // Keys longer than a string holds in place, so that a key dropped too early or held twice shows under the sanitizer.
  const auto key = [](char letter) { return std::string(40, letter); };
  RecentlyUsed<std::string, int> kept(3);
  kept.Keep(key('a'), 1);
  kept.Keep(key('b'), 2);
  kept.Keep(key('c'), 3);
  ASSERT_NE(kept.Find(key('a')), nullptr);

  kept.Keep(key('d'), 4);
  EXPECT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept.Find(key('b')), nullptr);
  EXPECT_EQ(*kept.Find(key('a')), 1);

  // Keeping a known key again takes its place rather than another one's.
  kept.Keep(key('c'), 30);
  EXPECT_EQ(kept.size(), 3u);
  EXPECT_EQ(*kept.Find(key('c')), 30);
  EXPECT_NE(kept.Find(key('d')), nullptr);

  // What is found stays where it is while others come and go.
  const int* first = kept.Find(key('a'));
  kept.Keep(key('e'), 5);
  kept.Keep(key('f'), 6);
  EXPECT_EQ(kept.Find(key('a')), first);
  EXPECT_EQ(kept.Find(key('c')), nullptr);
}

}  // namespace
}  // namespace orvane
