/*
 * Closes ladder seasons, pays their awards and answers for their halls of fame.
 * CloseFinishedSeasons groups the stored accounts by the season they still stand in; for a season
 * without a record, CloseSeason ranks them together with the residents, writes the hall of fame
 * and stores the record with the reset accounts. The result that each account takes along is paid
 * when PaySeasonRewards next runs for that player. Where a record exists, HallOfFameOf and
 * LastSeasonsTopGuilds answer from it, so later changes of scores do not reach them.
 */
#include "server/game/season_rules.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/lists.h"
#include "core/ordered_map.h"
#include "protocol/hall_of_fame.h"
#include "server/accounts/catalog.h"
#include "server/accounts/ladder.h"
#include "server/game/journal_rules.h"
#include "server/game/ranking_rules.h"
#include "tables/lobby/season_event_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::server {

using namespace protocol;

namespace {

constexpr size_t kHallOfFamePlayers = 3;
constexpr size_t kHallOfFameGuilds = 3;
constexpr size_t kHeroesOfAPlayer = 3;
constexpr uint8_t kPlayedTheSeason = 3;
// Must cover the numbered pairs that RewardsOf lists: a smaller number does not compile, and a
// larger one only adds empty entries that its filter drops.
constexpr int32_t kRewardsOfATier = 5;

// A new season starts the player again at the bottom of the grade that its points had reached: Bronze I falls to
// Bronze III, and a Novice stays where it is.
int32_t ResetScore(const tables::DataTable& tables, int32_t score) {
  const tables::Rank& reached = RankOf(tables, score);
  int32_t start = reached.rankMin;
  // Takes the lowest minimum among the ranks of the same grade, whatever the order of the rows. If
  // a grade has ranks from 1000, 1100 and 1200, a player in the one from 1200 restarts at 1000.
  for (const tables::Rank& rank : tables.rankModeTable().records_Rank) {
    if (rank.rankGrade == reached.rankGrade) start = std::min(start, rank.rankMin);
  }
  return start;
}

// The heroes with most wins, or the one played last for a player without wins.
std::vector<uint32_t> HeroesOf(const Account& account) {
  std::vector<std::pair<uint32_t, int32_t>> wins(account.heroWins.begin(), account.heroWins.end());
  // The negated count puts most wins first, and the stable sort leaves ties in the map's order:
  // wins of 2, 5, 2 and 1 give the second, first and third hero.
  StableSortBy(wins, [](const auto& entry) { return -entry.second; });
  std::vector<uint32_t> heroes;
  for (const auto& [hero, count] : wins) {
    if (heroes.size() < kHeroesOfAPlayer && count > 0) heroes.push_back(hero);
  }
  if (heroes.empty() && account.heroId != 0) heroes.push_back(account.heroId);
  return heroes;
}

std::vector<uint32_t> HeroesOf(const Resident& resident) {
  return {resident.heroes.begin(), resident.heroes.begin() + std::min(resident.heroes.size(), kHeroesOfAPlayer)};
}

// Those who played the season: accounts that scored in it and the residents, by the season's points.
std::vector<Contender> FinalStandings(World& world, int32_t season, const std::vector<Account>& accounts) {
  const DateTime now = world.calendar.Now();
  // Every account handed in is ranked, since its score is always given; the caller must pass only
  // accounts of this season. With no accounts the residents stand alone.
  return Contenders(
      world, accounts, [](const Account& account) -> std::optional<int32_t> { return account.score; },
      [&](const Resident& resident) -> std::optional<int32_t> {
        return world.population.ScoreIn(resident, season, now);
      });
}

HIGH_RANKER_INFO HighRankerOf(World& world, const Contender& contender, const std::vector<Account>& accounts) {
  const RANKER_INFO& info = contender.info;
  HIGH_RANKER_INFO ranker{info.playerCode,  info.titleIcon, info.country,
                          contender.points, info.userName,  info.guildName};
  // Reads the account's wins, so it has to run before CloseSeason clears them. A code found in
  // neither place leaves the hero list empty.
  if (const Account* account = FindIf(accounts, [&](const Account& a) { return a.code == info.playerCode; })) {
    ranker.heroInfo = HeroesOf(*account);
  } else if (const Resident* resident = world.population.Find(info.playerCode)) {
    ranker.heroInfo = HeroesOf(*resident);
  }
  return ranker;
}

// The player with most wins with each hero; a hero that nobody won with has no champion.
std::vector<MasterOfHeroInfo> ChampionsOf(World& world, int32_t season, const std::vector<Account>& accounts) {
  std::vector<MasterOfHeroInfo> champions;
  for (const tables::CharacterInfo* hero : world.tables.characterInfoTable().characterInfoView) {
    const auto all = Contenders(
        world, accounts,
        [&](const Account& account) -> std::optional<int32_t> {
          const int32_t wins = ValueOr(account.heroWins, hero->id);
          return wins > 0 ? std::optional(wins) : std::nullopt;
        },
        [&](const Resident& resident) -> std::optional<int32_t> {
          const int32_t wins = world.population.HeroWinsIn(resident, hero->id, season);
          return wins > 0 ? std::optional(wins) : std::nullopt;
        });
    if (all.empty()) continue;
    // Relies on the contenders coming best first. Their points here are wins with this hero, not
    // season points.
    const RANKER_INFO& best = all.front().info;
    champions.push_back({best.playerCode, hero->id, best.country, all.front().points, best.userName, best.guildName});
  }
  return champions;
}

std::vector<HIGH_RANKER_GUILD_INFO> BestGuilds(World& world) {
  std::vector<Guild> guilds = world.store.Guilds();
  // Equal scores are settled by the lower guild code, so the order does not depend on how the
  // store lists the guilds.
  StableSort(guilds, [](const Guild& a, const Guild& b) {
    return a.missionScore != b.missionScore ? a.missionScore > b.missionScore : a.code < b.code;
  });
  std::vector<HIGH_RANKER_GUILD_INFO> best;
  for (const Guild& guild : std::span(guilds).first(std::min(guilds.size(), kHallOfFameGuilds))) {
    best.push_back({guild.code, guild.missionScore, guild.name, guild.emblem});
  }
  return best;
}

HallofFameData HallOf(World& world, int32_t season, const std::vector<Account>& accounts,
                      const std::vector<Contender>& standings) {
  // The guilds stay empty here. CloseSeason adds them, as their mission scores are only known as
  // they stand at the moment of closing.
  HallofFameData hall;
  for (const Contender& contender : std::span(standings).first(std::min(standings.size(), kHallOfFamePlayers))) {
    hall.ranker.push_back(HighRankerOf(world, contender, accounts));
  }
  hall.heroes = ChampionsOf(world, season, accounts);
  return hall;
}

void CloseSeason(World& world, int32_t season, std::vector<Account> accounts) {
  // Standings and hall are worked out while the accounts still hold their final points and wins;
  // the loop below overwrites both.
  const std::vector<Contender> standings = FinalStandings(world, season, accounts);
  HallofFameData hall = HallOf(world, season, accounts, standings);
  hall.guilds = BestGuilds(world);
  const SC_HALL_OF_FAME texts = WriteHallOfFame(season, hall);
  FinishedSeason finished{
      .number = season, .hallOfFame = texts.hofJsonData, .guildHallOfFame = texts.hofJsonDataOfGuild};

  // Accounts go straight to the running season, however long ago theirs ended: one left in season
  // 4 while 7 runs gets a single result, for 4, and continues in 7.
  const int32_t running = SeasonAt(world.calendar.Now()).number;
  for (Account& account : accounts) {
    // The position in the standings gives the rank, the first being 1. Each account is found,
    // because the standings were made from this same list.
    const auto place = std::ranges::find(standings, account.code, [](const Contender& c) { return c.info.playerCode; });
    const Standing standing{static_cast<int32_t>(place - standings.begin()) + 1, account.score};
    finished.standings[account.code] = standing;
    // Must come before the reset below: the league award is later chosen by this score.
    account.ladder.results.push_back({season, standing.rank, standing.score});
    account.ladder.season = running;
    account.score = ResetScore(world.tables, account.score);
    account.heroWins.clear();
  }
  world.store.CloseSeason(finished, accounts);
}

// A reward of a tier, with its count.
struct TierReward {
  uint32_t itemId = 0;
  int32_t count = 0;
};

std::vector<TierReward> RewardsOf(const tables::ArenaAward& tier) {
  const std::array<TierReward, kRewardsOfATier> all{{{tier.rewardItemId, tier.rewardItemCount},
                                                     {tier.rewardItemId2, tier.rewardItemCount2},
                                                     {tier.rewardItemId3, tier.rewardItemCount3},
                                                     {tier.rewardItemId4, tier.rewardItemCount4},
                                                     {tier.rewardItemId5, tier.rewardItemCount5}}};
  // A tier may leave any of its pairs unused. One that fills only the first and third yields two
  // rewards, in that order.
  return Filter(all, [](const TierReward& reward) { return reward.itemId != 0 && reward.count > 0; });
}

}  // namespace

void MailSeasonAward(Call& call, const tables::ArenaAward* tier, const SeasonResult& result) {
  if (!tier) return;
  const std::string sender = tier->mailTitle.empty() ? "MailSeasonRewardsTitle" : tier->mailTitle;
  const std::string text = tier->mailMsg.empty() ? "MailSeasonPlaceText" : tier->mailMsg;
  for (const TierReward& reward : RewardsOf(*tier)) {
    // Each reward travels in a mail of its own. Season and rank go with it as numbers, also when
    // the tier was chosen by score.
    SendMail(call, sender, text, {reward.itemId, reward.count}, {result.season, result.rank});
  }
}

void CloseFinishedSeasons(World& world) {
  const int32_t running = SeasonAt(world.calendar.Now()).number;
  // An account that has not made a request yet, new or from before seasons were kept, joins the running season then.
  std::map<int32_t, std::vector<Account>> bySeason;
  for (Account& account : world.store.All()) {
    const int32_t season = account.ladder.season;
    // Season 0 means that the account has not joined one. While 6 runs, an account in 5 is
    // collected, and those in 0 or 6 are left alone.
    if (season > 0 && season < running) bySeason[season].push_back(std::move(account));
  }
  for (auto& [season, accounts] : bySeason) {
    if (!world.store.FindSeason(season)) CloseSeason(world, season, std::move(accounts));
  }
}

void PaySeasonRewards(Call& call) {
  Ladder& ladder = call.account.ladder;
  if (ladder.season == 0) ladder.season = SeasonAt(call.now).number;
  const tables::SeasonEventTable& awards = call.tables.seasonEventTable();
  for (SeasonResult& result : ladder.results) {
    // The exchange marks the result and tells whether it was marked before, so running this at
    // each request mails nothing twice.
    if (std::exchange(result.isPaid, true)) continue;
    // A result can earn two awards, one by its score and one by its rank; either may be missing
    // without holding back the other.
    MailSeasonAward(call, awards.FindMyLeagueAward(kSeasonAwardId, result.score), result);
    MailSeasonAward(call, awards.FindMyArenaAward(kSeasonAwardId, result.rank), result);
    call.Send(op::SeasonChangedNotice.Encode({kPlayedTheSeason, false, result.rank, result.score, kSeasonAwardId}));
  }
}

SC_HALL_OF_FAME HallOfFameOf(World& world, int32_t season) {
  if (season < 1 || season >= SeasonAt(world.calendar.Now()).number) return {season};
  if (const std::optional<FinishedSeason> finished = world.store.FindSeason(season)) {
    return {season, finished->hallOfFame, finished->guildHallOfFame};
  }
  // A past season without a record is worked out from the residents at each request and is not
  // stored; its hall names no guilds.
  return WriteHallOfFame(season, HallOf(world, season, {}, FinalStandings(world, season, {})));
}

std::vector<GUILD_SIMPLE> LastSeasonsTopGuilds(World& world) {
  const int32_t last = SeasonAt(world.calendar.Now()).number - 1;
  const std::optional<FinishedSeason> finished = world.store.FindSeason(last);
  if (!finished) return {};
  // The guilds are read back from the recorded text rather than ranked anew, since their mission
  // scores may have moved on since the closing.
  const std::optional<HallofFameData> hall = ReadHallOfFame({last, finished->hallOfFame, finished->guildHallOfFame});
  std::vector<GUILD_SIMPLE> guilds;
  if (!hall) return guilds;
  for (const HIGH_RANKER_GUILD_INFO& guild : hall->guilds) guilds.push_back({guild.code, guild.name});
  return guilds;
}

}  // namespace orvane::server
