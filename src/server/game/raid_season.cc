/*
 * Turns the raid points that guilds gathered in finished seasons into places kept on the players'
 * accounts, and later mails the award for each place. CloseRaidSeasons sums the points by season
 * and player, hands each season to PlaceRaiders, and resets the guilds after that.
 * PayRaidSeasonRewards works from the kept results alone, so it needs nothing from the guilds.
 */
#include "server/game/raid_season.h"

#include <algorithm>
#include <map>

#include "core/lists.h"
#include "server/accounts/ladder.h"
#include "server/game/guild_rules.h"
#include "server/game/season_rules.h"
#include "tables/lobby/season_event_table.h"

namespace orvane::server {
namespace {

struct LeagueRaider {
  uint64_t playerCode = 0;
  int32_t points = 0;
};

// A computer member has no account to pay.
void PlaceRaiders(World& world, int32_t season, const std::vector<LeagueRaider>& raiders) {
  for (const LeagueRaider& raider : raiders) {
    std::optional<Account> account = world.store.Find(raider.playerCode);
    // A result already kept for this season means that an earlier run got this far, so closing
    // again adds no second one.
    if (!account || FindIf(account->raid.seasons, [&](const SeasonResult& r) { return r.season == season; })) continue;
    // Strictly higher points count, so ties share a place and the next one is skipped: 50, 40, 40
    // and 10 points give places 1, 2, 2 and 4.
    const auto above =
        std::ranges::count_if(raiders, [&](const LeagueRaider& other) { return other.points > raider.points; });
    account->raid.seasons.push_back({season, 1 + static_cast<int32_t>(above), raider.points});
    const Account* changed = &*account;
    world.store.SaveTogether({&changed, 1});
  }
}

}  // namespace

void CloseRaidSeasons(World& world) {
  const int32_t running = SeasonAt(world.calendar.Now()).number;
  std::vector<Guild> ended = world.store.Guilds();
  // A raidSeason of 0 marks a guild with no season to close.
  std::erase_if(ended, [&](const Guild& guild) { return guild.raidSeason == 0 || guild.raidSeason >= running; });
  // A raider's points of one season count together, in whichever guilds of it they were earned.
  std::map<int32_t, std::map<uint64_t, int32_t>> bySeason;
  for (const Guild& guild : ended) {
    std::map<uint64_t, int32_t>& points = bySeason[guild.raidSeason];
    for (const GuildMember& member : guild.members) {
      if (IsMember(member) && member.raidPoints > 0) points[member.playerCode] += member.raidPoints;
    }
    for (const FormerRaider& former : guild.formerRaiders) points[former.playerCode] += former.raidPoints;
  }
  for (const auto& [season, points] : bySeason) {
    std::vector<LeagueRaider> raiders;
    for (const auto& [playerCode, total] : points) raiders.push_back({playerCode, total});
    PlaceRaiders(world, season, raiders);
  }
  for (Guild& guild : ended) {
    for (GuildMember& member : guild.members) member.raidPoints = 0;
    guild.formerRaiders.clear();
    guild.raidSeason = 0;
    world.store.SaveGuild(guild);
  }
}

void PayRaidSeasonRewards(Call& call) {
  const tables::SeasonEventTable& awards = call.tables.seasonEventTable();
  for (SeasonResult& result : call.account.raid.seasons) {
    // The flag is set before the award is mailed, and its old value decides whether to skip.
    if (std::exchange(result.isPaid, true)) continue;
    MailSeasonAward(
        call, awards.FindMyArenaAward(kSeasonAwardId, result.rank, tables::SeasonEventTable::LeagueType::GuildBoss),
        result);
  }
}

}  // namespace orvane::server
