/*
 * Looks up tuning numbers by row ID, by owner, or through a `ref` number that may be a literal or
 * a row ID. The two `ref` lookups set the column's default aside first and then go through the ID
 * lookups, so null comes back both for the default and for a number that matches no row. In both
 * cases the caller uses the number itself. A row that is found yields its number for a level and
 * mode through GetValueWithLevel.
 */
#include "tables/match/game_balance_table.h"

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

int32_t BalanceDataBase::GetValueWithLevel(int64_t level, bool isWanted) const {
  switch (level) {
    case 1: return isWanted ? level1_wanted : level1;
    case 2: return isWanted ? level2_wanted : level2;
    case 3: return isWanted ? level3_wanted : level3;
    default: return -1;
  }
}

// Two comparisons with level 1 are enough, since equal to the same number means equal to each
// other: 5, 5, 7 fails at level 3.
bool BalanceDataBase::IsAllLevelValueSame(bool isWanted) const {
  const int32_t first = GetValueWithLevel(1, isWanted);
  return first == GetValueWithLevel(2, isWanted) && first == GetValueWithLevel(3, isWanted);
}

void GameBalanceTable::ListSheets(SheetList& sheets) {
  sheets.Add("GameBalanceData", records_GameBalanceData);
  sheets.Add("BaseSkillBalanceData", records_BaseSkillBalanceData);
}

const GameBalanceData* GameBalanceTable::FindGameBalanceDataWithID(int32_t id) const {
  return FindRow(records_GameBalanceData, &GameBalanceData::ID, id);
}

const BaseSkillBalanceData* GameBalanceTable::FindBaseSkillBalanceDataWithID(int32_t id) const {
  return FindRow(records_BaseSkillBalanceData, &BaseSkillBalanceData::ID, id);
}

const GameBalanceData* GameBalanceTable::FindBalanceDataWithCharacterID(uint32_t characterID, int32_t slot,
                                                                        int32_t dataNumber) const {
  return FindRow(records_GameBalanceData, &GameBalanceData::characterID, characterID, &GameBalanceData::skillSlotNumber,
                 slot, &GameBalanceData::skillSlotDataNumber, dataNumber);
}

const BaseSkillBalanceData* GameBalanceTable::FindBalanceDataWithBaseSkillID(uint32_t baseSkillID,
                                                                             int32_t dataNumber) const {
  return FindRow(records_BaseSkillBalanceData, &BaseSkillBalanceData::baseSkillID, baseSkillID,
                 &BaseSkillBalanceData::dataNumber, dataNumber);
}

// With a default of 100, a ref of 100 gives null without a search, even if a row has the ID 100. A
// ref of 2001 gives the row with that ID, or null when there is none.
const GameBalanceData* GameBalanceTable::FindGameBalanceData(int32_t ref, int32_t defaultValue) const {
  return ref == defaultValue ? nullptr : FindGameBalanceDataWithID(ref);
}

const BaseSkillBalanceData* GameBalanceTable::FindBaseSkillBalanceData(int32_t ref, int32_t defaultValue) const {
  return ref == defaultValue ? nullptr : FindBaseSkillBalanceDataWithID(ref);
}

}  // namespace orvane::tables
