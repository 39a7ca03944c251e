/*
 * Fills the seats of an event-mode match, either from an account or with a computer opponent. Both
 * ways return the same record under a fresh play identifier. An account brings its own profile,
 * hero grade, dice skin and equipment, while a computer seat combines a drawn hero with the name,
 * country and icon of a drawn stranger and takes defaults for the rest.
 */
#include "server/rooms/event_members.h"

#include "server/accounts/catalog.h"
#include "server/draws.h"
#include "server/rooms/members.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/equipment_table.h"

namespace orvane::server {

using namespace protocol;

namespace {

constexpr uint8_t kBotHeroGrade = 1;

std::vector<ModeEquipment> EquipmentOf(const tables::DataTable& tables, const Account& account, uint32_t heroId) {
  std::vector<ModeEquipment> worn;
  for (const auto* row : tables.equipmentTable().GetEquipmentInfos(heroId)) {
    // Goes through the hero's rows of the table rather than the account's items, so equipment of
    // other heroes is left out, as is any still at grade 0.
    const auto owned = account.equipment.find(row->id);
    if (owned != account.equipment.end() && owned->second.grade > 0) worn.push_back({row->id, owned->second.grade});
  }
  return worn;
}

}  // namespace

MODE_MEMBER_GAMEDATA EventMemberOf(World& world, const Account& account, uint32_t skinId) {
  // The hero follows from the skin. The skin must be in the table and its hero on the account,
  // since there is no branch here for a missing one.
  const uint32_t heroId = world.tables.characterSkinTable().FindCharacterSkin(skinId)->characterid;
  const Hero& hero = account.heroes.at(heroId);
  return {.playGuid = world.identifiers.NewPlayId(),
          .nickname = account.nickname,
          .rankPoint = account.score,
          .country = account.country,
          .title_id = account.titleIcon,
          .chrID = heroId,
          .chrSkinID = skinId,
          .chrGrade = hero.grade,
          .diceSkinId = hero.diceSkinId,
          .equipInfos = EquipmentOf(world.tables, account, heroId)};
}

MODE_MEMBER_GAMEDATA DrawEventBot(World& world, std::span<const std::string> taken) {
  const tables::DataTable& tables = world.tables;
  const uint32_t heroId = DrawOne(world.random, tables.characterInfoTable().GetAIEnemies())->id;
  // Only the stranger's nickname, country and icon are used; the hero comes from the draw above.
  // Rank points and equipment are not set, so they keep their defaults.
  const MATCH_MEMBER stranger = DrawStranger(tables, world.random, taken);
  return {.isAIPlayer = true,
          .playGuid = world.identifiers.NewPlayId(),
          .nickname = stranger.nickname,
          .country = stranger.country,
          .title_id = stranger.titleIcon,
          .chrID = heroId,
          .chrSkinID = DefaultSkinOf(tables, heroId),
          .chrGrade = kBotHeroGrade,
          .diceSkinId = IdOf(tables, Constant::DEFAULT_DICESKIN_ID)};
}

}  // namespace orvane::server
