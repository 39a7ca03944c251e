/*
 * Checks how the ranking and hall of fame managers ask for data, file the reply and tell their
 * listeners. Each test makes one request at a time, plays the server's answer into the listener,
 * and then asks the manager whether the data is there. The loading overlay is checked around every
 * answer, and `arrivals` counts the notifications of both managers together.
 */
#include <gmock/gmock.h>

#include "client/account/ranking/hall_of_fame_manager.h"
#include "client/account/ranking/rank_data_manager.h"
#include "client/app/loading.h"
#include "client/net/game/socket_network_listener.h"
#include "client/support/world_fixture.h"

namespace orvane::test {
namespace {

/// The server is too far away to get a word in, so a test answers each request itself.
struct RankingRequests : WorldTest {
  RankingRequests() {
    client.link().quality = {.minDelaySeconds = 60, .maxDelaySeconds = 60};
    RankDataManager::Instance().receiveAction.Add(kNoOwner, [this] { ++arrivals; });
    HallOfFameManager::Instance().receiveCallback.Add(kNoOwner, [this] { ++arrivals; });
  }

  /// Ends the request that has just been made; the overlay must be up until then, and no longer.
  void Answer(const std::function<void()>& answer) {
    // One step lets the request get under way before the overlay is checked. The half second after
    // the answer is enough for the overlay to go, and far below the 60 second delay after which
    // the real server could reply.
    world.Step();
    EXPECT_TRUE(Loading::Instance().isShown());
    answer();
    world.Run(0.5);
    EXPECT_FALSE(Loading::Instance().isShown());
  }

  sim::Client& client = world.LogIn();
  SocketNetworkListener& server = GameServer().networkListener();
  int arrivals = 0;
};

TEST_F(RankingRequests, EachTabKeepsTheReplyToItsOwnRequest) {
  using enum MainCategoryType;
  constexpr uint32_t kHero = 10100001;
  struct Case {
    MainCategoryType main;
    int32_t tab;
    std::function<void()> reply;
  };
  RankDataManager& rankings = RankDataManager::Instance();
  // The local ones come first, and their replies do not repeat the category.
  const std::vector<Case> cases{{Local, 0, [&] { server.OnPlayerRankingList({}); }},
                                {Local, 1, [&] { server.OnHeroRankingList({.heroID = kHero}); }},
                                {Global, 0, [&] { server.OnPlayerRankingList({}); }},
                                {Global, 1, [&] { server.OnHeroRankingList({.heroID = kHero}); }},
                                {Global, 2, [&] { server.OnChampionRankingList({}); }},
                                {Guild, 0, [&] { server.OnGuildRankingList({}); }}};
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} {}", EnumName(each.main), each.tab));
    // Checked just before each request, so a reply filed under the wrong tab would show: Global 0
    // must still be missing after Local 0 was answered by the very same call.
    EXPECT_FALSE(rankings.IsPreparedData(each.main, each.tab, kHero));
    rankings.RankDataReq(each.main, each.tab, kHero);
    Answer(each.reply);
    EXPECT_TRUE(rankings.IsPreparedData(each.main, each.tab, kHero));
  }
  EXPECT_EQ(arrivals, std::ssize(cases));
}

TEST_F(RankingRequests, AFailureKeepsNothingAndADroppedCacheIsLeftAlone) {
  RankDataManager::Instance().RankDataReq(MainCategoryType::Global, 0, 0);
  // Ends the request without data. The listeners are told all the same, so that whoever waits can
  // carry on, but nothing is kept as prepared.
  Answer([] { GameServer().CancelRequestProcess(); });
  EXPECT_FALSE(RankDataManager::Instance().IsPreparedData(MainCategoryType::Global, 0, 0));
  EXPECT_EQ(arrivals, 1);

  RankDataManager::Instance().RankDataReq(MainCategoryType::Global, 0, 0);
  // Destroys the manager while its request is pending. The late reply must not bring it back to
  // life, as a plain call to Instance() would.
  RankDataManager::ForceDestroy();
  Answer([&] { server.OnPlayerRankingList({}); });
  EXPECT_FALSE(RankDataManager::HasInstance());
}

TEST_F(RankingRequests, AHallOfFameIsKeptOnlyWithItsPlayers) {
  HallOfFameManager& halls = HallOfFameManager::Instance();
  halls.SeasonDataReq(3);
  // Has guilds but no players, so it is not kept, though it counts as an arrival. In the next
  // reply it is the guilds that are missing, and that one is kept with an empty guild list.
  Answer([&] { server.OnHallOfFame({3, "", R"([{"name":"Rollers"}])"}); });
  EXPECT_FALSE(halls.IsPreparedData(3));

  halls.SeasonDataReq(3);
  Answer([&] { server.OnHallOfFame({3, R"({"ranker":[{"nick":"Ann"}]})", ""}); });
  ASSERT_TRUE(halls.IsPreparedData(3));
  EXPECT_EQ(halls.GetData(3)->ranker.at(0).nick, "Ann");
  EXPECT_TRUE(halls.GetData(3)->guilds.empty());

  halls.SeasonDataReq(4);
  // An empty ranker list is enough for the season to be kept. The 5,000,000,000 points do not fit
  // in 32 bits, so GP has to be a 64-bit value.
  Answer([&] { server.OnHallOfFame({4, R"({"ranker":[]})", R"([{"name":"Rollers","GP":5000000000}])"}); });
  EXPECT_EQ(halls.GetData(4)->guilds.at(0).GP, 5'000'000'000);
  EXPECT_EQ(arrivals, 3);
}

}  // namespace
}  // namespace orvane::test
