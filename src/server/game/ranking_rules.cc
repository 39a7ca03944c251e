#include "server/game/ranking_rules.h"

#include "core/lists.h"
#include "core/ordered_map.h"

namespace orvane::server {

using namespace protocol;

namespace {

uint32_t SkinOf(const Account& account) {
  const Hero* hero = FindValue(account.heroes, account.heroId);
  return hero ? hero->skinId : 0;
}

RANKER_INFO InfoOf(World& world, const Account& account, int32_t points) {
  const std::optional<Guild> guild = world.store.GuildOf(account.code);
  return {account.code,      account.country, account.nickname, guild ? guild->name : std::string(), points, 0,
          account.titleIcon, account.heroId,  SkinOf(account)};
}

RANKER_INFO InfoOf(const Resident& resident, int32_t points) {
  return {resident.code,      resident.country, resident.nickname, {}, points, 0,
          resident.titleIcon, resident.heroId,  resident.skinId};
}

}  // namespace

std::vector<Contender> Contenders(World& world, const std::vector<Account>& accounts,
                                  const AccountPoints& accountPoints, const ResidentPoints& residentPoints) {
  std::vector<Contender> all;
  for (const Account& account : accounts) {
    if (const auto points = accountPoints(account)) all.push_back({InfoOf(world, account, *points), *points});
  }
  for (const Resident& resident : world.population.residents()) {
    if (const auto points = residentPoints(resident)) all.push_back({InfoOf(resident, *points), *points});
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
