/*
 * Looks references up in the loaded tables and writes findings to the log. Each check is a single
 * lookup whose result is turned into a bool, so the classes hold no state and their methods can be
 * called in any order. The three log methods differ only in the level that they hand to
 * `LogFinding`.
 */
#include "client/assets/table_checks.h"

#include "client/assets/client_tables.h"
#include "core/log.h"
#include "tables/lobby/shop_item_table.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/block_property_table.h"
#include "tables/match/block_stuff_data_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/item_data_table.h"
#include "tables/match/magic_data_table.h"
#include "tables/match/skill_data_table.h"

namespace orvane::inline client {
namespace {

// Joins the parts with nothing between them, so callers supply their own spaces: "Card " and "7"
// give "ILogExtension> Card 7". It stands outside the class because inside it the name `Log` would
// find the member and hide the function of the core log.
void LogFinding(LogLevel level, ILogExtension::Parts parts) {
  std::string line = "ILogExtension> ";
  for (const std::string_view part : parts) line += part;
  Log(level, line);
}

}  // namespace

bool ICheckTableExtension::CheckText(const std::string& alias) const { return Tables().textTable().HasText(alias); }

// Players and monsters share one table but have separate lookups, so an id must be checked with
// the method for its kind.
bool ICheckTableExtension::CheckCharacterId(uint32_t id) const {
  return Tables().characterInfoTable().FindPlayerCharacterInfo(id);
}

bool ICheckTableExtension::CheckMonsterId(uint32_t id) const {
  return Tables().characterInfoTable().FindMonsterInfo(id);
}

bool ICheckTableExtension::CheckSkillId(uint32_t id) const { return Tables().skillDataTable().FindSkill(id); }

bool ICheckTableExtension::CheckActionCardId(uint32_t id) const { return Tables().actionCardDataTable().FindCard(id); }

bool ICheckTableExtension::CheckBlockProperty(uint32_t id) const {
  return Tables().blockPropertyTable().FindPropertyByID(id);
}

bool ICheckTableExtension::CheckBlockStuffId(uint32_t id) const { return Tables().blockStuffDataTable().FindStuff(id); }

bool ICheckTableExtension::CheckMagicId(uint32_t id) const { return Tables().magicDataTable().FindMagic(id); }

bool ICheckTableExtension::CheckItemId(uint32_t id) const { return Tables().itemDataTable().FindItem(id); }

bool ICheckTableExtension::CheckShopItem(uint32_t id) const { return Tables().shopItemTable().FindItem(id); }

void ILogExtension::Log(Parts msg) const { LogFinding(LogLevel::Info, msg); }

void ILogExtension::LogWarning(Parts msg) const { LogFinding(LogLevel::Warning, msg); }

void ILogExtension::LogError(Parts msg) const { LogFinding(LogLevel::Error, msg); }

}  // namespace orvane::inline client
