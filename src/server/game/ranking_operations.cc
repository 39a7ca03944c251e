/*
 * Answers the clients' requests for rankings of players, heroes, countries and guilds, and for the
 * hall of fame. The player lists are worked out anew for each request: Contenders merges accounts
 * and residents into one list, best first, and the two functions passed to it choose who takes
 * part and with how many points. Head then cuts that list to the rows that are sent, while PlaceOf
 * searches the whole of it, so a player far down still learns the right place. Guilds are sorted
 * and numbered here directly.
 */
#include <algorithm>
#include <functional>

#include "core/lists.h"
#include "core/ordered_map.h"
#include "server/accounts/ladder.h"
#include "server/game/guild_rules.h"
#include "server/game/operations.h"
#include "server/game/ranking_rules.h"
#include "server/game/season_rules.h"

namespace orvane::server {

using namespace protocol;

namespace {

// The most rows of a ranking that a client is sent; the player's own place is told apart.
constexpr size_t kRankingLength = 100;

/// The player's place, from 1, and points; 0 and 0 for one who has no place.
std::pair<int32_t, int32_t> PlaceOf(const std::vector<Contender>& all, uint64_t code) {
  // The place is the position in the list, so `all` must be sorted best first. Equal points still
  // get places of their own: with 900, 700 and 700 points the places are 1, 2 and 3.
  const auto mine = std::ranges::find(all, code, [](const Contender& contender) { return contender.info.playerCode; });
  if (mine == all.end()) return {0, 0};
  return {static_cast<int32_t>(mine - all.begin()) + 1, mine->points};
}

std::vector<RANKER_INFO> Head(const std::vector<Contender>& all) {
  std::vector<RANKER_INFO> head;
  // The smaller of the two sizes is taken because a span may not be asked for more elements than
  // it has.
  for (const Contender& contender : std::span(all).first(std::min(all.size(), kRankingLength))) {
    head.push_back(contender.info);
  }
  return head;
}

SC_PLAYER_RANKING_LIST PlayerRanking(Call& call, const CS_PLAYER_RANKING_LIST& request) {
  const bool isLocal = request.category == RankingCategory::Local;
  const uint32_t country = call.account.country;
  const int32_t season = SeasonAt(call.now).number;
  const auto all = Contenders(
      call.world, call.world.store.All(),
      [&](const Account& account) -> std::optional<int32_t> {
        // An empty result leaves the account out of the list altogether, so a local ranking
        // numbers its places within the country.
        if (isLocal && account.country != country) return std::nullopt;
        // A score of 0 is still a result, so such an account keeps a place, unlike in the hero
        // ranking.
        return account.score;
      },
      [&](const Resident& resident) -> std::optional<int32_t> {
        if (isLocal && resident.country != country) return std::nullopt;
        return call.world.population.ScoreIn(resident, season, call.now);
      });
  const auto [rank, score] = PlaceOf(all, call.account.code);
  return {request.category, rank, score, Head(all)};
}

SC_HERO_RANKING_LIST HeroRanking(Call& call, const CS_HERO_RANKING_LIST& request) {
  const bool isLocal = request.category == RankingCategory::Local;
  const uint32_t country = call.account.country;
  const int32_t season = SeasonAt(call.now).number;
  const auto all = Contenders(
      call.world, call.world.store.All(),
      [&](const Account& account) -> std::optional<int32_t> {
        const int32_t wins = ValueOr(account.heroWins, request.heroID);
        // Without a win with this hero there is no place, so the caller may read rank 0 and score
        // 0.
        if (wins < 1 || (isLocal && account.country != country)) return std::nullopt;
        return wins;
      },
      [&](const Resident& resident) -> std::optional<int32_t> {
        const int32_t wins = call.world.population.HeroWinsIn(resident, request.heroID, season);
        if (wins < 1 || (isLocal && resident.country != country)) return std::nullopt;
        return wins;
      });
  auto head = Head(all);
  // A hero's ranking shows that hero, whatever the players chose last.
  for (RANKER_INFO& ranker : head) {
    // A player whose shown hero is already the requested one keeps the chosen skin. For the others
    // that skin belongs to a different hero, so the requested hero's default replaces it.
    if (ranker.heroID == request.heroID) continue;
    ranker.heroID = request.heroID;
    ranker.skinID = DefaultSkinOf(call.tables, request.heroID);
  }
  const auto [rank, score] = PlaceOf(all, call.account.code);
  return {request.category, rank, score, request.heroID, std::move(head)};
}

// The best player of each country, in the order of their points.
SC_CHAMPION_RANKING_LIST ChampionRanking(Call& call) {
  const int32_t season = SeasonAt(call.now).number;
  const auto all = Contenders(
      call.world, call.world.store.All(),
      [](const Account& account) -> std::optional<int32_t> { return account.score; },
      [&](const Resident& resident) -> std::optional<int32_t> {
        return call.world.population.ScoreIn(resident, season, call.now);
      });
  std::vector<Contender> champions;
  // The list runs best first, so the first contender met from a country is its best: of A 900, A
  // 800 and B 700, the champions are A 900 and B 700.
  for (const Contender& contender : all) {
    const bool isTaken = std::ranges::any_of(
        champions, [&](const Contender& champion) { return champion.info.country == contender.info.country; });
    if (!isTaken) champions.push_back(contender);
  }
  return {Head(champions)};
}

SC_GUILD_RANKING_LIST GuildRanking(Call& call) {
  std::vector<Guild> guilds = call.world.store.Guilds();
  // The code breaks ties, so guilds of equal score keep the same order from one request to the
  // next.
  StableSort(guilds, [](const Guild& a, const Guild& b) {
    return a.missionScore != b.missionScore ? a.missionScore > b.missionScore : a.code < b.code;
  });
  SC_GUILD_RANKING_LIST ranking;
  // An applicant's guild is not yet its own, so it reads no place for it.
  const auto isMine = [&](const GuildMember& member) {
    return member.playerCode == call.account.code && IsMember(member);
  };
  // The loop runs on past the last row sent, because the player's guild may stand lower: at index
  // 149 it reads rank 150 though it has no row. Without a guild, rank and score keep their initial
  // values.
  for (size_t place = 0; place < guilds.size(); ++place) {
    const Guild& guild = guilds[place];
    if (std::ranges::any_of(guild.members, isMine)) {
      ranking.rank = static_cast<int32_t>(place) + 1;
      ranking.score = static_cast<int32_t>(guild.missionScore);
    }
    if (place >= kRankingLength) continue;
    // Applicants are left out of the count here too.
    const auto members = std::ranges::count_if(guild.members, IsMember);
    ranking.rankerList.push_back({guild.code, guild.name, guild.emblem, static_cast<int32_t>(guild.missionScore),
                                  guild.maxMembers, static_cast<uint8_t>(members)});
  }
  return ranking;
}

}  // namespace

void Operations::AddRanking() {
  On(op::GetPlayerRankingList, PlayerRanking);
  On(op::GetHeroRankingList, HeroRanking);
  On(op::GetNationalRankingList, ChampionRanking);
  On(op::GetGuildRankingList, GuildRanking);
  On(op::GetHallOfFame,
     [](Call& call, const CS_HALL_OF_FAME& request) { return HallOfFameOf(call.world, request.regularSeason); });
}

}  // namespace orvane::server
