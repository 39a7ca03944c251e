/*
 * Parses the pile ids of each reward row on loading, then finds rows by hero: the whole set of one
 * reward id, or a single row of one reward type.
 */
#include "tables/match/reward_set_data_table.h"

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void RewardSetDataTable::ListSheets(SheetList& sheets) { sheets.Add("RewardData", records_RewardData); }

void RewardSetDataTable::Initialize() {
  // Done once here, so that later readers use rewardList and leave the text alone.
  for (RewardData& reward : records_RewardData) reward.rewardList = ParseRequiredList<uint32_t>(reward.refRewardList);
}

Rows<RewardData> RewardSetDataTable::GenerateRewardDatas(uint32_t characterID, uint32_t rewardID) const {
  return RowsWith(records_RewardData, &RewardData::characterID, characterID, &RewardData::rewardID, rewardID);
}

// The type comes from the caller, so the lookup is not limited to Levelup, and the reward id plays
// no part in it.
const RewardData* RewardSetDataTable::GetLevelUpRewardData(uint32_t characterID, RewardType reward) const {
  return FindRow(records_RewardData, &RewardData::characterID, characterID, &RewardData::reward, reward);
}

}  // namespace orvane::tables
