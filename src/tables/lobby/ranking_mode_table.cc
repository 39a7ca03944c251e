/*
 * Maps ladder points to ranks, and ranks or streaks to their bonuses and texts. The point lookup
 * is the base of the random-play bonus by points, which goes from points to rank and from the
 * rank's id to its bonus. The streak text relies on the rules having been sorted by Initialize.
 */
#include "tables/lobby/ranking_mode_table.h"

#include "core/lists.h"
#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void RankingModeTable::ListSheets(SheetList& sheets) {
  sheets.Add("Rank", records_Rank);
  sheets.Add("IngameTimingData", records_IngameTimingData);
  sheets.Add("WinningStreakRules", records_WinningStreakRules);
  sheets.Add("RandomPlayBonus", records_RandomPlayBonus);
}

// Ascending order lets GetWinningStreakText take the last rule reached. Rules with equal WinCnt
// keep their order, so the later one wins.
void RankingModeTable::Initialize() { StableSortBy(records_WinningStreakRules, &WinningStreakRules::WinCnt); }

const Rank* RankingModeTable::FindRankInfoWithPoint(int32_t points) const {
  // The upper bound is exclusive: with bands 0 to 100 and 100 to 200, 100 points fall in the
  // second.
  const Rank* band =
      FindRowIf(records_Rank, [&](const Rank& rank) { return rank.rankMin <= points && points < rank.rankMax; });
  return band ? band : FindLastRank();
}

const Rank* RankingModeTable::FindLastRank() const { return records_Rank.empty() ? nullptr : &records_Rank.back(); }

const Rank* RankingModeTable::FindRankInfoWithRankID(uint32_t rankId) const {
  return FindRow(records_Rank, &Rank::rankId, rankId);
}

const Rank* RankingModeTable::FindRankInfoWithCheckID(int64_t checkId) const {
  return FindRow(records_Rank, &Rank::checkId, checkId);
}

Rows<Rank> RankingModeTable::FindRankTitleInfo() const { return RowsWith(records_Rank, &Rank::rankLeagueValue, true); }

float RankingModeTable::FindInGameTimeValue(int32_t groupId, IngameTimeEnumType type) const {
  const IngameTimingData* limit =
      FindRow(records_IngameTimingData, &IngameTimingData::groupId, groupId, &IngameTimingData::ingameTimeEnum, type);
  return limit ? static_cast<float>(limit->time) : 0;
}

std::string RankingModeTable::GetWinningStreakText(int32_t streak) const {
  // With rules at 2, 5 and 10 wins, a streak of 7 keeps 2 and 5, and the last is 5.
  const WinningStreakRules* highest = LastRow(
      RowsIf(records_WinningStreakRules, [&](const WinningStreakRules& rule) { return rule.WinCnt <= streak; }));
  return highest ? highest->decsAlias : "";
}

const RandomPlayBonus* RankingModeTable::GetRandomPlayBonus(uint32_t rankId) const {
  return FindRow(records_RandomPlayBonus, &RandomPlayBonus::rankId, rankId);
}

const RandomPlayBonus* RankingModeTable::GetRandomPlayBonusWithPoint(int32_t points) const {
  const Rank* rank = FindRankInfoWithPoint(points);
  // Null also when the rank exists but has no bonus row.
  return rank ? GetRandomPlayBonus(rank->rankId) : nullptr;
}

}  // namespace orvane::tables
