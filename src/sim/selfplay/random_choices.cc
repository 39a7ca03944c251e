/*
 * Draws the inputs of a match at random: a map, a loadout for a seat and the trades with a dealer.
 * The draws all come from one seeded generator, so the same seed, tables and order of calls give
 * the same choices. Adding, dropping or reordering a draw shifts those after it.
 */
#include "sim/selfplay/random_choices.h"

#include "rules/effects/shared_rules.h"
#include "rules/engine/game_data.h"
#include "rules/player/player.h"
#include "tables/data_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/equipment_table.h"
#include "tables/match/map_table.h"

namespace orvane::selfplay {
namespace {

constexpr int kComposedDeckSize = 10;
constexpr int kBoostPercent = 20;
constexpr int kEquipPercent = 30;
constexpr int kSellPercent = 10;
constexpr int kBuyPercent = 50;

/// Neighbouring seeds start the generator in nearly the same state, so they are spread first.
uint32_t Spread(uint32_t seed) {
  // The shifts and odd multipliers can be undone, modulo 2^32, so different seeds stay different.
  // Zero stays zero.
  seed = (seed ^ (seed >> 16)) * 0x7feb352d;
  seed = (seed ^ (seed >> 15)) * 0x846ca68b;
  return seed ^ (seed >> 16);
}

template <class Row>
std::vector<const Row*> RowsWhere(const std::vector<Row>& rows, auto matches) {
  // The pointers lead into `rows`, which must outlive them.
  std::vector<const Row*> found;
  for (const Row& row : rows) {
    if (matches(row)) found.push_back(&row);
  }
  return found;
}

}  // namespace

RandomChoices::RandomChoices(uint32_t seed) : m_random(Spread(seed)) {}

const tables::MapInfo& RandomChoices::Map(const tables::DataTable& tables) {
  return *tables.mapTable().GetMapInfo(OneOf(tables.mapTable().mapIDsForTraining));
}

rules::SeatLoadout RandomChoices::Loadout(const tables::DataTable& tables) {
  const tables::CharacterInfoTable& heroes = tables.characterInfoTable();
  rules::SeatLoadout loadout;
  // `OneOf` gives a null pointer for an empty list, so the tables need a hero that is no monster,
  // and a grade row for each such hero. The hero comes first because the level is picked from its
  // rows.
  loadout.heroID = OneOf(RowsWhere(heroes.records_CharacterInfo, [](const auto& row) { return !row.isMonster(); }))->id;
  loadout.heroLevel = OneOf(RowsWhere(heroes.records_CharacterUpgrade, [&](const auto& row) {
                        return static_cast<uint32_t>(row.id) == loadout.heroID;
                      }))->grade;

  const std::vector<tables::BaseInfo>& forts = tables.baseInfoTable().records_BaseInfo;
  // Indexing keeps a reference to the row, where `OneOf` would return a copy.
  const tables::BaseInfo& fort = forts[Between(0, Count(forts) - 1)];
  loadout.fortID = fort.id;
  loadout.fortLevel = OneOf(fort.upgradeList)->grade;
  loadout.isFortBoosted = Chance(kBoostPercent);

  for (const tables::EquipmentInfo* piece : tables.equipmentTable().GetEquipmentInfos(loadout.heroID)) {
    if (Chance(kEquipPercent)) loadout.equipment.push_back({.dataID = piece->id, .grade = 1});
  }
  const std::vector<tables::ActionCardData>& cards = tables.actionCardDataTable().records_ActionCardData;
  // Cards are drawn with repetition, so a deck can hold the same one twice.
  for (int i = 0; i < kComposedDeckSize; ++i) loadout.deck.push_back(cards[Between(0, Count(cards) - 1)].id);
  return loadout;
}

// Sales come first, so their proceeds can be spent. With 100 coins, selling a card for 30 makes
// 130; buying at 120 leaves 10, and an offer at 20 is then passed over.
rules::BaseSkillApplyArg RandomChoices::Deal(const rules::Player& player,
                                             const rules::DealerSellListResponseEvent& offer, int discountPercent) {
  rules::BaseSkillApplyArg deal;
  int budget = player.Coin;
  for (const rules::PlayerCardDataPtr& card : player.cardHand.GenerateAllCardsList()) {
    if (!Chance(kSellPercent)) continue;
    deal.sellCardDatas.push_back(card);
    budget += card->tableData->sellPrice;
  }
  for (const auto& [cardID, isActive] : offer.sellItemIDs) {
    const int price = rules::CalculateDiscountedCardPrice(
        player.gameData().Tables().actionCardDataTable().FindCard(cardID), discountPercent);
    // The chance is tested last, so an inactive or unaffordable offer uses up no draw.
    if (!isActive || price > budget || !Chance(kBuyPercent)) continue;
    deal.buyCardIDs.push_back(cardID);
    budget -= price;
  }
  return deal;
}

}  // namespace orvane::selfplay
