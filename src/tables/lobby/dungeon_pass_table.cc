/*
 * Finds rewards of a dungeon pass by level, by points or as a whole track, where a track is the
 * set of rows that share a tableId.
 */
#include "tables/lobby/dungeon_pass_table.h"

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void DungeonPassTable::ListSheets(SheetList& sheets) {
  sheets.Add("DungeonSeason", records_DungeonSeason);
  sheets.Add("DungeonReward", records_DungeonReward);
}

const DungeonReward* DungeonPassTable::FindDungeonPassReward(uint32_t tableId, int32_t level) const {
  return FindRow(records_DungeonReward, &DungeonReward::tableId, tableId, &DungeonReward::level, level);
}

const DungeonReward* DungeonPassTable::FindDungeonPassRewardPoint(uint32_t tableId, int32_t points) const {
  const Rows<DungeonReward> track = FindDungeonPassRewardList(tableId);
  // Expects the track in ascending order of point. With 100, 200 and 300, 150 and 200 both give
  // the 200 row, and 301 falls through to the last.
  const DungeonReward* next = FindRowIf(track, [&](const DungeonReward& reward) { return reward.point >= points; });
  return next ? next : LastRow(track);
}

Rows<DungeonReward> DungeonPassTable::FindDungeonPassRewardList(uint32_t tableId) const {
  return RowsWith(records_DungeonReward, &DungeonReward::tableId, tableId);
}

}  // namespace orvane::tables
