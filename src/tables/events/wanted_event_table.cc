/*
 * Binds the four sheets of the Wanted mode and answers look-ups in them. Initialize has to run
 * between loading and the first look-up, as it requires a settings row and fills the card lists of
 * the rows that GetCardInfo returns.
 */
#include "tables/events/wanted_event_table.h"

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"
#include "tables/format/table_error.h"

namespace orvane::tables {

void WantedEventTable::ListSheets(SheetList& sheets) {
  sheets.Add("EventInfo", records_EventInfo);
  sheets.Add("AIInfo", records_AIInfo);
  sheets.Add("CardInfo", records_CardInfo);
  sheets.Add("WantedConfig", records_WantedConfig);
}

void WantedEventTable::Initialize() {
  if (records_WantedConfig.empty()) throw TableError("WantedConfig has no row");
  for (CardInfo& cards : records_CardInfo) {
    cards.ViewCardIdList = ParseLeadingList<uint32_t>(cards.viewCardIds);
    cards.DeckCardIdList = ParseLeadingList<uint32_t>(cards.deckCardIds);
  }
}

const CardInfo* WantedEventTable::GetCardInfo(uint32_t groupId) const {
  return FindRow(records_CardInfo, &CardInfo::groupId, groupId);
}

// Initialize has refused an empty sheet, so at(0) finds a row; further rows are ignored.
const WantedConfig& WantedEventTable::config() const { return records_WantedConfig.at(0); }

}  // namespace orvane::tables
