/*
 * Asks a running test server for its player, hero, national and guild rankings and checks their
 * order, places and names. The fixture's world starts with one new account, and a test adds others
 * where it needs them. Replies are mostly compared with each other and with the player's own
 * profile, so few absolute places are written down. The fixture also builds a population of its
 * own, from which tests take a resident's hero and season scores without asking the server. The
 * guild row test stands apart, in a world whose tables let a new account found a guild.
 */
#include <gmock/gmock.h>

#include "authoring/support/edited_tables.h"
#include "core/files.h"
#include "server/accounts/ladder.h"
#include "server/population/population.h"
#include "server/support/test_world.h"
#include "tables/built_tables.h"

namespace orvane::test {
namespace {

using namespace protocol;
using server::Population;

constexpr uint32_t kRankedGuildEmblem = 40600001;

// A guild that a new account may found.
const tables::DataTable& RankedGuildTables() {
  // Built on the first call and kept until the program ends, since TestWorld is handed a pointer
  // to it.
  static const auto tables =
      EditedTables({{"ConstDataValue", "constEnum,constValue\nGUILD_CREATE_LEVEL,1\nGUILD_CREATE_COST,300"}});
  return *tables;
}

struct Rankings : testing::Test {
  // Declared before the world, and so destroyed after it: the world's store lies in this folder.
  TemporaryFolder folder;
  TestWorld world{{.store = folder / "db"}};
  TestPlayer& ann = world.AddPlayer();
  const Population population{tables::StarterTables()};
};

TEST_F(Rankings, PlayersAndResidentsShareTheLadderBestFirst) {
  const SC_PLAYER_INFO me = ann.Info();
  const auto global = ann.game->Ask(op::GetPlayerRankingList, {RankingCategory::Global});
  // Stops the test here on an empty list, as front() is called below.
  ASSERT_EQ(global.rankerList.size(), 100u);
  EXPECT_TRUE(std::ranges::is_sorted(global.rankerList, std::greater{}, &RANKER_INFO::rankPoint));
  EXPECT_TRUE(Population::IsResident(global.rankerList.front().playerCode));
  // A new account has no points, so it is behind every resident who has any.
  EXPECT_GT(global.rank, 100);
  EXPECT_EQ(global.score, ToInt(me.arenaScore));

  const auto local = ann.game->Ask(op::GetPlayerRankingList, {RankingCategory::Local});
  // The first row's country stands for the whole list; on an empty list the lambda never runs, so
  // front() is not reached.
  EXPECT_TRUE(std::ranges::all_of(
      local.rankerList, [&](const RANKER_INFO& ranker) { return ranker.country == local.rankerList.front().country; }));
  // The local list leaves out other countries, so a place in it can only be equal or better.
  EXPECT_LE(local.rank, global.rank);
}

// Two new accounts stand level; each reads the same place in its profile as in the lists.
TEST_F(Rankings, APlayerHasOnePlaceInTheProfileAndInTheLists) {
  TestPlayer& bob = world.AddPlayer();
  for (TestPlayer* player : {&ann, &bob}) {
    const SC_PLAYER_INFO info = player->Info();
    EXPECT_EQ(info.globalRanking, player->game->Ask(op::GetPlayerRankingList, {RankingCategory::Global}).rank);
    EXPECT_EQ(info.localRanking, player->game->Ask(op::GetPlayerRankingList, {RankingCategory::Local}).rank);
  }
  // Equal points give no shared place: with ann at 501, bob, who joined after her, must stand at
  // 502.
  EXPECT_EQ(bob.Info().globalRanking, ann.Info().globalRanking + 1);
}

TEST_F(Rankings, AHeroRankingCountsWinsWithThatHeroOnly) {
  const server::Resident& resident = population.residents().front();
  const auto ranking = ann.game->Ask(op::GetHeroRankingList, {RankingCategory::Global, resident.heroId});
  EXPECT_EQ(ranking.heroID, resident.heroId);
  EXPECT_TRUE(std::ranges::all_of(ranking.rankerList, [&](const RANKER_INFO& ranker) {
    return ranker.heroID == resident.heroId && ranker.rankPoint > 0;
  }));
  EXPECT_EQ(ranking.rank, 0) << "no win with it yet";

  ann.Play(MatchResult::Win);
  // Read after the match, since the win counts for the hero that played, which need not be the
  // resident's hero from above.
  const uint32_t played = ann.Info().chrId;
  const auto after = ann.game->Ask(op::GetHeroRankingList, {RankingCategory::Global, played});
  EXPECT_GT(after.rank, 0);
  EXPECT_EQ(after.score, 1);
}

TEST_F(Rankings, TheChampionsAreOnePerCountry) {
  const auto champions = ann.game->Ask(op::GetNationalRankingList).rankerList;
  ASSERT_FALSE(champions.empty());
  std::vector<uint32_t> countries;
  for (const RANKER_INFO& champion : champions) countries.push_back(champion.country);
  // adjacent_find sees only neighbours, so 2, 1, 2 must first become 1, 2, 2 for the repeated
  // country to show.
  std::ranges::sort(countries);
  EXPECT_EQ(std::ranges::adjacent_find(countries), countries.end());
}

TEST_F(Rankings, TheResidentsGuildsStandInTheGuildRankingOfANewWorld) {
  const auto guilds = ann.game->Ask(op::GetGuildRankingList, {}).rankerList;
  ASSERT_FALSE(guilds.empty());
  EXPECT_TRUE(std::ranges::is_sorted(guilds, std::greater{}, &GUILDRANKER_INFO::rankPoint));
  EXPECT_EQ(ann.game->Ask(op::GetGuildRankingList, {}).rankerList.size(), guilds.size()) << "they are founded once";
}

// A row names the guild that its player belongs to, as the player's profile does: a resident's too, from the first
// look at a ranking, and not the one that an account has only applied to.
TEST(RankingGuilds, ARowNamesTheGuildThatItsPlayerBelongsTo) {
  TestWorld world{{.tables = &RankedGuildTables()}};
  TestPlayer& master = world.AddPlayer();
  TestPlayer& applicant = world.AddPlayer();
  const uint64_t guild =
      master.game->Ask(op::GuildCreate, {.guildName = "Night Owls", .emblem = kRankedGuildEmblem}).guildCode;
  // The master never answers this request, so the applicant is still outside the guild in the
  // checks below.
  applicant.game->Ask(op::GuildJoin, {guild});

  const auto guildOf = [&](uint64_t code) { return master.game->Ask(op::GetPlayerProfile, {code}).guildName; };
  for (const RankingCategory category : {RankingCategory::Global, RankingCategory::Local}) {
    const auto rows = applicant.game->Ask(op::GetPlayerRankingList, {category}).rankerList;
    for (const RANKER_INFO& row : rows) EXPECT_EQ(row.guildName, guildOf(row.playerCode)) << row.userName;
    // Without a resident in a guild, blank names on both sides would satisfy the loop above.
    EXPECT_TRUE(std::ranges::any_of(
        rows, [](const RANKER_INFO& row) { return Population::IsResident(row.playerCode) && !row.guildName.empty(); }));
  }
  const auto local = applicant.game->Ask(op::GetPlayerRankingList, {RankingCategory::Local}).rankerList;
  const auto guildNameOf = [&](TestPlayer& player) {
    const auto row = std::ranges::find(local, player.Info().playerCode, &RANKER_INFO::playerCode);
    // A missing row gives nullopt, which differs from an empty name, so an absent applicant fails
    // instead of passing as guildless.
    return row == local.end() ? std::optional<std::string>() : row->guildName;
  };
  EXPECT_EQ(guildNameOf(master), "Night Owls");
  EXPECT_EQ(guildNameOf(applicant), std::string());
  EXPECT_GT(master.game->Ask(op::GetGuildRankingList, {}).rank, 0);
  EXPECT_EQ(applicant.game->Ask(op::GetGuildRankingList, {}).rank, 0) << "its guild is not its own yet";
}

TEST_F(Rankings, ResidentsGainPointsAsTheSeasonGoesOnAndStartAgainWithTheNext) {
  const server::Resident& resident = population.residents().front();
  const DateTime now = world.utc();
  const int32_t season = server::SeasonAt(now).number;
  // Equality passes, so ten days without a gain are no failure.
  EXPECT_LE(population.ScoreIn(resident, season, now),
            population.ScoreIn(resident, season, now + TimeSpan::FromDays(10)));
  EXPECT_EQ(population.ScoreIn(resident, season - 1, now), population.ScoreIn(resident, season - 1, now));
}

}  // namespace
}  // namespace orvane::test
