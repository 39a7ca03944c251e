/*
 * Checks that the calendar keeps its lead over a clock, adds advances to it and rejects negative
 * spans. A second test follows the lead through a running server and its restart.
 */
#include "server/calendar.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/files.h"
#include "server/support/test_world.h"

namespace orvane::test {
namespace {

using namespace protocol;

const DateTime kNoon = DateTime::FromCivil({2031, 3, 9}) + TimeSpan::FromHours(12);

TEST(Calendar, RunsAheadOfItsSourceAndNeverGoesBack) {
  DateTime source = kNoon;
  // The source is captured by reference, so moving it moves the calendar.
  server::Calendar calendar([&] { return source; }, TimeSpan::FromHours(2));
  EXPECT_EQ(calendar.Now(), kNoon + TimeSpan::FromHours(2));

  source += TimeSpan::FromMinutes(5);
  calendar.Advance(TimeSpan::FromDays(1));
  // The 125 minutes are the first lead of 2 hours and the source's own 5 minutes. The lead below
  // leaves those 5 out: 2 + 24 = 26 hours.
  EXPECT_EQ(calendar.Now(), kNoon + TimeSpan::FromDays(1) + TimeSpan::FromMinutes(125));
  EXPECT_EQ(calendar.ahead(), TimeSpan::FromHours(26));

  EXPECT_THROW(calendar.Advance(-TimeSpan::FromSeconds(1)), std::invalid_argument);
  EXPECT_THROW(server::Calendar([] { return kNoon; }, -TimeSpan::FromHours(1)), std::invalid_argument);
}

TEST(Calendar, TheServersResetsFollowItAcrossARestart) {
  TemporaryFolder folder;
  TestWorld world{{.store = folder / "db", .ahead = TimeSpan::FromHours(30)}};
  TestPlayer& player = world.AddPlayer();
  const auto first = player.game->Ask(op::GetEventInfo);
  EXPECT_NEAR((DateTime{first.serverTime} - world.ClockUtc()).TotalHours(), 30, 0.01);

  world.server->calendar().Advance(TimeSpan::FromDays(3));
  world.Restart();
  player.Reconnect(world.server->gameAddress(), RegisterType::Load);
  const auto later = player.game->Ask(op::GetEventInfo);
  // 102 hours show that the advance outlived the restart; the configured lead alone would give 30.
  EXPECT_NEAR((DateTime{later.serverTime} - world.ClockUtc()).TotalHours(), 30 + 72, 0.01);
  EXPECT_EQ(later.dailyShopResetTime - first.dailyShopResetTime, 3 * kTicksPerDay);
}

}  // namespace
}  // namespace orvane::test
