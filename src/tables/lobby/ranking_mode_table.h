#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

struct IngameTimingData;
struct RandomPlayBonus;
struct Rank;
struct WinningStreakRules;

/// The ranked ladder and the time limits of its matches.
class RankingModeTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(RankType, int32_t, Absolute, Relative, League);
  ORVANE_NESTED_ENUM(RankGrade, int32_t, Unrank, Bronze, Silver, Gold, Platinum, Diamond, Master, GrandMaster,
                     Challenge);
  ORVANE_NESTED_ENUM(IngameTimeEnumType, int32_t, INGAME_TURN_TIME, INGAME_TURN_TIME_DEATH, INGAME_SKILL_LEVELUP_TIME,
                     INGAME_SELECT_BLOCK_TIME, INGAME_MONSTER_BATTLE_TIME, INGAME_DEALER_BUY_ITEM_TIME,
                     INGAME_DEALER_CANNOT_BUY_ITEM_TIME);

  /// The last rank for points that lie in no band; null only when there are no ranks.
  const Rank* FindRankInfoWithPoint(int32_t points) const;
  const Rank* FindLastRank() const;
  const Rank* FindRankInfoWithRankID(uint32_t rankId) const;
  const Rank* FindRankInfoWithCheckID(int64_t checkId) const;
  Rows<Rank> FindRankTitleInfo() const;
  /// In seconds; 0 when the group sets no such limit.
  float FindInGameTimeValue(int32_t groupId, IngameTimeEnumType type) const;
  /// The text key of the highest rule that the streak reaches; empty below the lowest.
  std::string GetWinningStreakText(int32_t streak) const;
  const RandomPlayBonus* GetRandomPlayBonus(uint32_t rankId) const;
  const RandomPlayBonus* GetRandomPlayBonusWithPoint(int32_t points) const;

  std::vector<Rank> records_Rank;
  std::vector<IngameTimingData> records_IngameTimingData;
  std::vector<WinningStreakRules> records_WinningStreakRules;
  std::vector<RandomPlayBonus> records_RandomPlayBonus;

 private:
  void ListSheets(SheetList& sheets) override;
  void Initialize() override;
};

/// One band of the ladder.
struct Rank {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, rankId, .key = true);
  ORVANE_COLUMN(int32_t, checkId);  // Its place on the ladder.
  ORVANE_COLUMN(RankingModeTable::RankGrade, rankGrade);
  ORVANE_COLUMN(bool, enableSurrender);
  ORVANE_COLUMN(std::string, rankTitle, .text = "TextData");
  ORVANE_COLUMN(std::string, rankName, .text = "TextData");
  ORVANE_COLUMN(std::string, atlasFile);
  ORVANE_COLUMN(std::string, atlasName);
  ORVANE_COLUMN(std::string, IconName, .atlas = "atlasName");
  ORVANE_COLUMN(std::string, smallImageAtlasName);
  ORVANE_COLUMN(std::string, smallImageIconName, .atlas = "smallImageAtlasName");
  ORVANE_COLUMN(std::string, rankMapId, .row = "MapInfo.id");
  ORVANE_COLUMN(int32_t, rankReset);
  ORVANE_COLUMN(int32_t, rankMin);
  ORVANE_COLUMN(int32_t, rankMax);  // The first point of the next band.
  ORVANE_COLUMN(int32_t, rankLevel);
  ORVANE_COLUMN(int32_t, AIMatchingTimeMin);
  ORVANE_COLUMN(int32_t, AIMatchingTimeMax);
  ORVANE_COLUMN(bool, rankLeagueValue);  // The band opens a league and carries its title.
  ORVANE_COLUMN(int32_t, rankWinPoint);
  ORVANE_COLUMN(int32_t, rankDefeatPoint);
  ORVANE_COLUMN(int32_t, rankDefeatLimit);
  ORVANE_COLUMN(int32_t, rankDailyPlay);
  ORVANE_COLUMN(int32_t, rankDailyPlayValue);
  ORVANE_COLUMN(int32_t, rankDailyPlayPenalty);
  ORVANE_COLUMN(std::string, rankText, .text = "TextData");
  ORVANE_COLUMN(std::string, scenePrefabPath);  // The template of the hero selection.
  ORVANE_COLUMN(int32_t, rankLobbyBgNum);
  ORVANE_COLUMN(int32_t, timeGroup, .row = "IngameTimingData.groupId");
  ORVANE_COLUMN(int32_t, matchRewardWin);
  ORVANE_COLUMN(int32_t, matchRewardLose);
  ORVANE_COLUMN(uint32_t, dailyLeagueRewardId, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, dailyLeagueRewardCount);
  ORVANE_COLUMN(std::string, dailyLeagueRewardMailTitle);
  ORVANE_COLUMN(std::string, dailyLeagueRewardMailMsg);
  ORVANE_COLUMN(std::string, bgColorLeague, .row = "ColorInfo.colorEnumType");
};

/// One time limit of a match, in seconds.
struct IngameTimingData {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, groupId, .key = true);
  ORVANE_COLUMN(RankingModeTable::IngameTimeEnumType, ingameTimeEnum, .key = true);
  ORVANE_COLUMN(int32_t, time);
};

/// The bonus from a streak of `WinCnt` wins on.
struct WinningStreakRules {
  ORVANE_RECORD();
  ORVANE_COLUMN(std::string, bonusCode);
  ORVANE_COLUMN(int32_t, WinCnt, .key = true);
  ORVANE_COLUMN(int32_t, bonusValue);
  ORVANE_COLUMN(std::string, decsAlias, .text = "TextData");
};

/// What playing a random hero changes about a rank's points.
struct RandomPlayBonus {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, rankId, .key = true, .row = "Rank.rankId");
  ORVANE_COLUMN(int32_t, increaseRp);
  ORVANE_COLUMN(int32_t, decreaseRp);
  ORVANE_COLUMN(std::string, rankDesc, .text = "TextData");
};

}  // namespace orvane::tables
