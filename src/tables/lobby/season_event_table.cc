/*
 * Answers lookups on the season sheets. ListSheets pairs each sheet name with the container for
 * its rows, and the finders filter those containers and hand back pointers into them, so the
 * containers must not change while a result is in use. The search by place narrows the awards by
 * league, then by award id and isEnable, before it picks a tier. The search by points first turns
 * the points into a rank, through the table that InitializePost stores.
 */
#include "tables/lobby/season_event_table.h"

#include "core/lists.h"
#include "tables/data_table.h"
#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"
#include "tables/lobby/ranking_mode_table.h"

namespace orvane::tables {

ArenaAward::RewardData ArenaAward::GetRewardData(int32_t rewardIndex) const {
  // Index 0 reads the columns without a number and index 4 those that end in 5. The values must
  // stay in the field order of RewardData: item, icon, fx type, count.
  switch (rewardIndex) {
    case 0: return {rewardItemId, iconId, fxType, rewardItemCount};
    case 1: return {rewardItemId2, iconId2, fxType2, rewardItemCount2};
    case 2: return {rewardItemId3, iconId3, fxType3, rewardItemCount3};
    case 3: return {rewardItemId4, iconId4, fxType4, rewardItemCount4};
    case 4: return {rewardItemId5, iconId5, fxType5, rewardItemCount5};
    default: return {};
  }
}

void SeasonEventTable::ListSheets(SheetList& sheets) {
  sheets.Add("ArenaAward", records_ArenaAward);
  sheets.Add("RewardIcon", records_RewardIcon);
  sheets.Add("DailyStamp", records_DailyStamp);
  sheets.Add("DailyShop", records_DailyShop);
  sheets.Add("SeasonInfo", records_SeasonInfo);
}

void SeasonEventTable::InitializePost(const DataTable& tables) { m_ranks = &tables.rankModeTable(); }

Rows<DailyStamp> SeasonEventTable::FindDailyStamp(uint32_t tableId) const {
  return RowsWith(records_DailyStamp, &DailyStamp::tableId, tableId);
}

Rows<DailyShop> SeasonEventTable::FindDailyShop(uint32_t tableId) const {
  return RowsWith(records_DailyShop, &DailyShop::tableId, tableId);
}

Rows<ArenaAward> SeasonEventTable::FindArenaAward(RankType rankType) const {
  return RowsWith(records_ArenaAward, &ArenaAward::rankType, rankType);
}

Rows<ArenaAward> SeasonEventTable::FindArenaAward(LeagueType leagueType) const {
  return RowsWith(records_ArenaAward, &ArenaAward::leagueType, leagueType);
}

Rows<ArenaAward> SeasonEventTable::FindArenaAward(uint32_t awardId, LeagueType leagueType) const {
  Rows<ArenaAward> tiers =
      RowsWith(FindArenaAward(leagueType), &ArenaAward::awardId, awardId, &ArenaAward::isEnable, true);
  // Sorts only the pointers, so the records keep their order: index values 1, 2, 3 come out as 3,
  // 2, 1.
  if (leagueType == LeagueType::League)
    StableSort(tiers, [](const ArenaAward* a, const ArenaAward* b) { return a->index > b->index; });
  return tiers;
}

const ArenaAward* SeasonEventTable::FindMyArenaAward(uint32_t awardId, int32_t rank, LeagueType leagueType) const {
  const Rows<ArenaAward> tiers = FindArenaAward(awardId, leagueType);
  // With absolute tiers that end at 1, 3 and 10, place 2 keeps 3 and 10, and the sort puts 3 in
  // front. Place 11 keeps none, so the relative tier answers.
  Rows<ArenaAward> reached = RowsIf(
      tiers, [&](const ArenaAward& tier) { return tier.rankType == RankType::Absolute && tier.rankValue >= rank; });
  StableSortBy(reached, &ArenaAward::rankValue);
  return reached.empty() ? FindRow(tiers, &ArenaAward::rankType, RankType::Relative) : reached.front();
}

const ArenaAward* SeasonEventTable::FindMyLeagueAward(uint32_t awardId, int32_t points) const {
  const Rank* rank = m_ranks ? m_ranks->FindRankInfoWithPoint(points) : nullptr;
  if (!rank) return nullptr;
  // A league tier must match the rank id exactly; there is no nearest tier as in FindMyArenaAward,
  // and isEnable is not tested.
  return FindRow(FindArenaAward(LeagueType::League), &ArenaAward::awardId, awardId, &ArenaAward::rankValue,
                 rank->rankId);
}

const RewardIcon* SeasonEventTable::GetRewardIcon(int32_t iconId) const { return records_RewardIcon.Find(iconId); }

const SeasonInfo* SeasonEventTable::FindSeasonInfo(int32_t season) const { return records_SeasonInfo.Find(season); }

}  // namespace orvane::tables
