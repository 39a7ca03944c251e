#include <gmock/gmock.h>

#include "core/files.h"
#include "protocol/hall_of_fame.h"
#include "server/accounts/ladder.h"
#include "server/support/test_world.h"

namespace orvane::test {
namespace {

using namespace protocol;

/// A season of the ladder that ends by the calendar while its players are away, and what the next request finds.
struct Seasons : testing::Test {
  Seasons() { ann.Play(MatchResult::Win); }

  // Read from the store, without a request that would settle the account.
  server::Account Stored() { return *world.server->FindAccount(annCode); }

  int32_t Running() { return server::SeasonAt(world.utc()).number; }

  // Into the first hours of the next season.
  void EndTheSeason() {
    const server::Season season = server::SeasonAt(world.utc());
    world.server->calendar().Advance(TimeSpan(season.end.ticks - world.utc().ticks) + TimeSpan::FromHours(1));
    world.Pass(std::chrono::milliseconds(100));
  }

  std::vector<SC_SEASON_CHANGED_NOTICE> Notices(TestPlayer& player) {
    std::vector<SC_SEASON_CHANGED_NOTICE> notices;
    for (const Packet& event : player.game->TakeEvents()) {
      if (auto notice = op::SeasonChangedNotice.Decode(event)) notices.push_back(*notice);
    }
    return notices;
  }

  TemporaryFolder folder;
  TestWorld world{{.store = folder / "db"}};
  TestPlayer& ann = world.AddPlayer();
  uint64_t annCode = ann.Info().playerCode;
};

TEST_F(Seasons, TheEndFreezesTheRanksResetsTheLadderAndPaysOnceAcrossARestart) {
  const int32_t finished = Running();
  const server::Account before = Stored();
  ASSERT_GT(before.score, 0);
  ASSERT_FALSE(before.heroWins.empty());
  const size_t mailBefore = before.journal.mail.size();

  EndTheSeason();
  // Closed by the calendar alone: the points and wins are those of the new season before the player comes back.
  const server::Account closed = Stored();
  EXPECT_EQ(closed.ladder.season, finished + 1);
  EXPECT_TRUE(closed.heroWins.empty());
  EXPECT_LE(closed.score, before.score);
  ASSERT_EQ(closed.ladder.results.size(), 1u);
  EXPECT_FALSE(closed.ladder.results[0].isPaid);

  // A restart before the player comes back changes nothing of it, and pays nothing twice.
  world.Restart();
  ann.Reconnect(world.server->gameAddress(), RegisterType::Load);
  ann.Info();
  const auto notices = Notices(ann);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].rankPoint, before.score);
  EXPECT_EQ(notices[0].globalRank, closed.ladder.results[0].rank);
  const size_t mailPaid = Stored().journal.mail.size();
  EXPECT_GT(mailPaid, mailBefore);

  world.Restart();
  ann.Reconnect(world.server->gameAddress(), RegisterType::Load);
  ann.Info();
  EXPECT_TRUE(Notices(ann).empty());
  EXPECT_EQ(Stored().journal.mail.size(), mailPaid);
  EXPECT_EQ(Stored().ladder.results.size(), 1u);
}

TEST_F(Seasons, TheHallOfFameKeepsTheFinishedSeasonAndItsChampions) {
  const int32_t finished = Running();
  EXPECT_TRUE(ann.game->Ask(op::GetHallOfFame, {finished}).hofJsonData.empty()) << "the running season has none";
  EndTheSeason();

  const SC_HALL_OF_FAME reply = ann.game->Ask(op::GetHallOfFame, {finished});
  const auto hall = ReadHallOfFame(reply);
  ASSERT_TRUE(hall.has_value());
  EXPECT_EQ(hall->ranker.size(), 3u);
  EXPECT_FALSE(hall->heroes.empty());
  EXPECT_TRUE(std::ranges::is_sorted(hall->ranker, std::greater{}, &HIGH_RANKER_INFO::RP));
  // The same after a restart, and after the player's own ladder has moved on.
  ann.Play(MatchResult::Win);
  world.Restart();
  ann.Reconnect(world.server->gameAddress(), RegisterType::Load);
  EXPECT_EQ(ann.game->Ask(op::GetHallOfFame, {finished}).hofJsonData, reply.hofJsonData);

  // A season from before the accounts has its residents; one not yet begun has nothing.
  EXPECT_TRUE(ReadHallOfFame(ann.game->Ask(op::GetHallOfFame, {finished - 1})).has_value());
  EXPECT_FALSE(ReadHallOfFame(ann.game->Ask(op::GetHallOfFame, {finished + 5})).has_value());
}

// A season that ends before anyone has looked for a guild or at a ranking keeps the residents' guilds in its hall of
// fame: among the best guilds, and on each resident's row as its profile names it.
TEST_F(Seasons, TheHallOfFameNamesTheResidentsGuildsThoughNoneWasLookedAt) {
  const int32_t finished = Running();
  EndTheSeason();
  const auto hall = ReadHallOfFame(ann.game->Ask(op::GetHallOfFame, {finished}));
  ASSERT_TRUE(hall.has_value());
  EXPECT_FALSE(hall->guilds.empty());
  const auto guildOf = [&](uint64_t code) { return ann.game->Ask(op::GetPlayerProfile, {code}).guildName; };
  for (const HIGH_RANKER_INFO& ranker : hall->ranker) EXPECT_EQ(ranker.guild, guildOf(ranker.code)) << ranker.nick;
  for (const MasterOfHeroInfo& champion : hall->heroes) {
    EXPECT_EQ(champion.guild, guildOf(champion.code)) << champion.nick;
  }
}

// The best guild of the season that ended last is marked wherever a guild is named, so the event information names
// the finished season's best guilds, as its hall of fame lists them.
TEST_F(Seasons, TheEventInformationNamesTheBestGuildsOfTheSeasonThatEndedLast) {
  const int32_t finished = Running();
  EXPECT_TRUE(ann.game->Ask(op::GetEventInfo).lastGuildRankerList.empty()) << "no season has ended";
  EndTheSeason();
  const auto hall = ReadHallOfFame(ann.game->Ask(op::GetHallOfFame, {finished}));
  ASSERT_TRUE(hall.has_value());
  ASSERT_FALSE(hall->guilds.empty());
  const SC_EVENT_INFO info = ann.game->Ask(op::GetEventInfo);
  ASSERT_EQ(info.lastGuildRankerList.size(), hall->guilds.size());
  EXPECT_EQ(info.lastGuildRankerCount, hall->guilds.size());
  for (size_t place = 0; place < hall->guilds.size(); ++place) {
    EXPECT_EQ(info.lastGuildRankerList[place].guildCode, hall->guilds[place].code);
    EXPECT_EQ(info.lastGuildRankerList[place].guildName, hall->guilds[place].name);
  }
}

}  // namespace
}  // namespace orvane::test
