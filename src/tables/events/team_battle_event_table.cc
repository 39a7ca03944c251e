/*
 * Ties the three sheets of the team battles to their record vectors, turns each deck's id text
 * into numbers, and answers look-ups by a linear search.
 */
#include "tables/events/team_battle_event_table.h"

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void TeamBattleEventTable::ListSheets(SheetList& sheets) {
  sheets.Add("TeamBossInfo", records_TeamBossInfo);
  sheets.Add("CardDeck", records_CardDeck);
  sheets.Add("NotAvailableCard", records_NotAvailableCard);
}

void TeamBattleEventTable::Initialize() {
  // Ids before a bad piece are kept, so such a cell gives a shorter deck.
  for (CardDeck& deck : records_CardDeck) deck.deckCardIdList = ParseLeadingList<uint32_t>(deck.cardID);
}

const CardDeck* TeamBattleEventTable::GetCardDeck(uint32_t cardDeckID) const {
  return FindRow(records_CardDeck, &CardDeck::cardDeckID, cardDeckID);
}

bool TeamBattleEventTable::IsNotAvaliableCard(uint32_t cardId) const {
  return FindRow(records_NotAvailableCard, &NotAvailableCard::itemID, cardId) != nullptr;
}

}  // namespace orvane::tables
