/*
 * Turns rows of the content tables into the plain values that the account code works with. Each
 * function reads the `DataTable` it is handed and keeps nothing, so the calls have no order. A
 * missing item or skin is answered with id 0, while a missing rank throws, since a reference has
 * no empty value.
 */
#include "server/accounts/catalog.h"

#include <algorithm>
#include <stdexcept>

#include "tables/lobby/player_info_table.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::server {

int32_t IntOf(const tables::DataTable& tables, Constant constant) {
  return tables.constDataTable().FindConstValueToInt(constant);
}

uint32_t IdOf(const tables::DataTable& tables, Constant constant) {
  return tables.constDataTable().FindConstValueToUint(constant);
}

uint32_t ItemIdOf(const tables::DataTable& tables, tables::ItemType type) {
  const tables::ItemList* item = tables.iteminfoTable().FindItem(type);
  return item ? item->id : 0;
}

const tables::Rank& RankOf(const tables::DataTable& tables, int32_t score) {
  const tables::Rank* rank = tables.rankModeTable().FindRankInfoWithPoint(score);
  if (!rank) throw std::runtime_error("The content has no ranks");
  return *rank;
}

// The loop goes through the whole sheet, so its rows need no order: with thresholds 0, 100 and 300
// for levels 1 to 3, 250 exp gives 2. An account below the lowest threshold is at level 1.
uint8_t LevelOf(const tables::DataTable& tables, int32_t exp) {
  int32_t level = 1;
  for (const tables::PlayerLevel& row : tables.playerInfoTable().records_PlayerLevel) {
    if (row.totalExp <= exp) level = std::max(level, row.level);
  }
  return static_cast<uint8_t>(level);
}

uint8_t ChestSlotCount(const tables::DataTable& tables) {
  return static_cast<uint8_t>(IntOf(tables, Constant::INIT_BOX_SLOT));
}

uint32_t DefaultSkinOf(const tables::DataTable& tables, uint32_t heroId) {
  const tables::CharacterSkin* skin = tables.characterSkinTable().FindDefaultCharacterSkin(heroId);
  return skin ? skin->skinid : 0;
}

std::vector<uint32_t> StartingDeckOf(const tables::DataTable& tables, uint32_t heroId) {
  std::vector<uint32_t> deck;
  for (const auto* row : tables.actionCardDataTable().GetRecommendCards(heroId)) deck.push_back(row->cardId);
  // Pads a short list with 0 and cuts a long one: three cards gain two zeros, and of seven the
  // first five stay.
  deck.resize(kDeckSize);
  return deck;
}

}  // namespace orvane::server
