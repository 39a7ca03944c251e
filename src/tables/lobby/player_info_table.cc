/*
 * Looks up account data: levels, inventory slots, titles and countries. Titles and title icons
 * share one sheet and are told apart by PlayerTitle::type, which the random picks filter on.
 */
#include "tables/lobby/player_info_table.h"

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void PlayerInfoTable::ListSheets(SheetList& sheets) {
  sheets.Add("PlayerLevel", records_PlayerLevel);
  sheets.Add("UnlockInvenSlot", records_UnlockInvenSlot);
  sheets.Add("PlayerTitle", records_PlayerTitle);
  sheets.Add("CountryInfo", records_CountryInfo);
  // Loaded here, but none of the methods below searches it.
  sheets.Add("StartingUnit", records_StartingUnit);
}

const PlayerLevel* PlayerInfoTable::FindPlayerInfo(int32_t level) const { return records_PlayerLevel.Find(level); }

// Despite its name, this changes nothing; it only finds the row whose slotCount equals the
// argument.
const UnlockInvenSlot* PlayerInfoTable::UnLockSlot(int32_t slotCount) const {
  return FindRow(records_UnlockInvenSlot, &UnlockInvenSlot::slotCount, slotCount);
}

const PlayerTitle* PlayerInfoTable::FindTitleCode(uint32_t titleId) const { return records_PlayerTitle.Find(titleId); }

int32_t PlayerInfoTable::FindTitleEffectActive(uint32_t titleId) const {
  const PlayerTitle* title = FindTitleCode(titleId);
  // An unknown title gives 0, which a caller cannot tell from a title whose titleEffect is 0.
  return title ? title->titleEffect : 0;
}

const PlayerTitle* PlayerInfoTable::GetRandomTitle(IRandomNumbers& random) const {
  // Filters before picking, since a pick from the whole sheet could return an icon where a title
  // is wanted.
  return PickRow(RowsWith(records_PlayerTitle, &PlayerTitle::type, PlayerTitle::kTitleType), random);
}

const PlayerTitle* PlayerInfoTable::GetRandomTitleIcon(IRandomNumbers& random) const {
  return PickRow(RowsWith(records_PlayerTitle, &PlayerTitle::type, PlayerTitle::kIconType), random);
}

const CountryInfo* PlayerInfoTable::FindCountryInfo(uint32_t code) const {
  return FindRow(records_CountryInfo, &CountryInfo::code, code);
}

// The same sheet as the numeric overload, searched by the country's text code instead.
const CountryInfo* PlayerInfoTable::FindCountryInfo(std::string_view codeCountry) const {
  return FindRow(records_CountryInfo, &CountryInfo::codeCountry, codeCountry);
}

const CountryInfo* PlayerInfoTable::GetRandomCountryInfo(IRandomNumbers& random) const {
  return PickRow(AllRows(records_CountryInfo), random);
}

}  // namespace orvane::tables
