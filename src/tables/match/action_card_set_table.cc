/*
 * Expands sheet rows into card lists. GetBasicDeck repeats each card ID once per copy, and
 * GenerateMapPublicCardDict groups one map's cards by usage type. Initialize checks the size of
 * the whole deck once, so GetBasicDeck relies on that limit and has no check of its own.
 */
#include "tables/match/action_card_set_table.h"

#include <algorithm>

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"
#include "tables/format/table_error.h"

namespace orvane::tables {

void ActionCardSetTable::ListSheets(SheetList& sheets) {
  sheets.Add("BasicsDeckSetInfo", records_BasicsDeckSetInfo);
  sheets.Add("MapDeckSetInfo", records_MapDeckSetInfo);
  sheets.Add("UsageTypeInfo", records_UsageTypeInfo);
}

void ActionCardSetTable::Initialize() {
  constexpr int64_t kMaxDeckSize = 10'000;  // Keeps damaged counts from exhausting the memory.
  int64_t size = 0;
  // A negative count adds nothing, here as in GetBasicDeck, so it cannot hide an excess elsewhere.
  // The 64-bit sum keeps many large counts from overflowing.
  for (const BasicsDeckSetInfo& card : records_BasicsDeckSetInfo) size += std::max(card.cardCount, 0);
  if (size > kMaxDeckSize) throw TableError("The basic deck is too large");
}

std::vector<uint32_t> ActionCardSetTable::GetBasicDeck() const {
  std::vector<uint32_t> deck;
  for (const BasicsDeckSetInfo& card : records_BasicsDeckSetInfo)
    deck.insert(deck.end(), std::max(card.cardCount, 0), card.id);
  return deck;
}

UsageType ActionCardSetTable::GetUsageTypeByID(uint32_t usageID) const {
  const UsageTypeInfo* usage = records_UsageTypeInfo.Find(usageID);
  return usage ? usage->usageType : UsageType::Unknown;
}

OrderedMap<UsageType, std::vector<uint32_t>> ActionCardSetTable::GenerateMapPublicCardDict(uint32_t mapID) const {
  OrderedMap<UsageType, std::vector<uint32_t>> piles;
  // A usage type without a card on this map gets no key, so callers must expect missing piles.
  for (const MapDeckSetInfo* card : RowsWith(records_MapDeckSetInfo, &MapDeckSetInfo::id, mapID))
    piles[card->usageType].push_back(card->cardId);
  return piles;
}

}  // namespace orvane::tables
