#include "server/game/ranking_rules.h"

#include <map>

#include "core/lists.h"
#include "core/ordered_map.h"
#include "server/game/guild_rules.h"

namespace orvane::server {

using namespace protocol;

namespace {

uint32_t SkinOf(const Account& account) {
  const Hero* hero = FindValue(account.heroes, account.heroId);
  return hero ? hero->skinId : 0;
}

// The guild that each player belongs to, by its code. An applicant belongs to none yet, nor does one who is only
// still to be told that it is out; residents belong to theirs as accounts do.
std::map<uint64_t, std::string> GuildNamesOf(Store& store) {
  std::map<uint64_t, std::string> names;
  for (const Guild& guild : store.Guilds()) {
    for (const GuildMember& member : guild.members) {
      if (IsMember(member)) names.emplace(member.playerCode, guild.name);
    }
  }
  return names;
}

RANKER_INFO InfoOf(const Account& account, std::string guildName, int32_t points) {
  return {account.code,      account.country, account.nickname, std::move(guildName), points, 0,
          account.titleIcon, account.heroId,  SkinOf(account)};
}

RANKER_INFO InfoOf(const Resident& resident, std::string guildName, int32_t points) {
  return {resident.code,      resident.country, resident.nickname, std::move(guildName), points, 0,
          resident.titleIcon, resident.heroId,  resident.skinId};
}

}  // namespace

std::vector<Contender> Contenders(World& world, const std::vector<Account>& accounts,
                                  const AccountPoints& accountPoints, const ResidentPoints& residentPoints) {
  const std::map<uint64_t, std::string> guildNames = GuildNamesOf(world.store);
  const auto guildNameOf = [&](uint64_t code) { return ValueOr(guildNames, code); };
  std::vector<Contender> all;
  for (const Account& account : accounts) {
    if (const auto points = accountPoints(account)) {
      all.push_back({InfoOf(account, guildNameOf(account.code), *points), *points});
    }
  }
  for (const Resident& resident : world.population.residents()) {
    if (const auto points = residentPoints(resident)) {
      all.push_back({InfoOf(resident, guildNameOf(resident.code), *points), *points});
    }
  }
  StableSort(all, [](const Contender& a, const Contender& b) {
    return a.points != b.points ? a.points > b.points : a.info.playerCode < b.info.playerCode;
  });
  return all;
}

// Residents' codes come after every account's, so that those of equal points stand behind the player.
int32_t GlobalPlaceOf(World& world, const Account& account, DateTime now) {
  return world.store.GlobalRanking(account) + world.population.CountAhead(account.score, now);
}

int32_t LocalPlaceOf(World& world, const Account& account, DateTime now) {
  return world.store.LocalRanking(account) + world.population.CountAhead(account.score, now, account.country);
}

}  // namespace orvane::server
