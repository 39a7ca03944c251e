#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/per_app.h"
#include "protocol/records/boss_raid.h"

namespace orvane::tables {
struct BossInfo;
}  // namespace orvane::tables

namespace orvane::inline client {

/// The fixed numbers of the guild's boss raid.
struct GuildBossRaidConsts {
  static constexpr int32_t PLAYERCOUNT_MIN = 4;
  static constexpr int32_t PLAYERCOUNT_MAX = 8;
  static constexpr int32_t HITCOUNT_BOSS = 4;     // The most heroes that one attack hits.
  static constexpr int32_t BOSS_HPBAR_MIN = 100;  // The least health that one line of the bar stands for.
  static constexpr float BOSS_SCALE_LOBBY = 1;
};

/// The tuning of the raid's battle screen, built into the game.
struct GuildBossRaidSetting {
  float playerHitBlinkTime = 0.15f;       ///< Seconds that a hit hero flashes.
  float bossHpSliderLinePercent = 10.0f;  ///< Of the boss's full health, what one line of its bar stands for.

  static const GuildBossRaidSetting* Options();
};

/// One hero, from the raid's selection to its battle.
struct HeroCollectionData {
  uint32_t charId = 0;
  uint32_t skinId = 0;
  int32_t apSum = 0;
  int32_t hpSum = 0;
  int64_t reviveTime = 0;

  int32_t totalStatPoint() const { return apSum + hpSum; }
};
using HeroCollectionDataPtr = std::shared_ptr<HeroCollectionData>;

/// The heroes that the player sends on a raid, and until when the fallen ones rest.
class GuildBossRaidUserData {
 public:
  std::vector<HeroCollectionDataPtr> SelectedHeroDatas;

  bool IsCachedHeroLimitData() const { return !m_heroReviveTimesDict.empty(); }
  /// 0 for a hero who is up.
  int64_t GetHeroReviveTime(uint32_t charId) const;
  void InitHeroDeadTime(uint32_t charId) { m_heroReviveTimesDict[charId] = 0; }
  void ApplyHeroTimeLimit(const protocol::SC_BOSSRAID_HEROTIMELIMIT& reply);
  /// Keeps a copy of the list, of the same records.
  void SetSelectedHeroDatas(const std::vector<HeroCollectionDataPtr>& heroCollectionDatas) {
    SelectedHeroDatas = heroCollectionDatas;
  }
  /// Dresses each selected hero in one of its owned skins.
  void SetRandomSkin();
  /// Whether there is a boss to fight and enough heroes are up.
  bool IsNoticeGuildBossRaid() const;
  void Release() { *this = {}; }

 private:
  std::map<uint32_t, int64_t> m_heroReviveTimesDict;
};

/// A row of the guild's own raid ranking.
struct GuildMemberRaidRankingInfo {
  int32_t rankNumber = 0;  // 0 is unranked.
  uint64_t playerCode = 0;
  uint32_t country = 0;
  std::string userName;
  int32_t rankPoint = 0;
  uint32_t titleIcon = 0;
};

/// A row of the world's raid ranking.
struct GuildRaidWorldRankingInfo : GuildMemberRaidRankingInfo {
  std::string guildName;
};

/// The guild's boss and the raid's rankings, as last fetched.
class GuildBossRaidDataManager : public LazySingleton<GuildBossRaidDataManager> {
 public:
  bool IsAppliedBossData = false;
  uint32_t BossId = 0;
  int32_t BossLastHp = 0;
  int64_t BossRegenTime = 0;  // When the next boss appears.
  std::string BossNameAlias;
  std::string BossPrefabPath;
  std::vector<GuildMemberRaidRankingInfo> GuildMemberRankingInfoList;
  GuildMemberRaidRankingInfo MyBossRaidRankingInfo;
  std::vector<GuildRaidWorldRankingInfo> GuildRaidWorldRankingInfoList;
  int32_t MyBossRaidWorldRank = 0;

  /// Null for a boss that the tables lack.
  const tables::BossInfo* BossInfo() const;
  bool IsAppliedGuildMemberRankInfo() const { return !GuildMemberRankingInfoList.empty(); }
  bool IsAppliedGuildWorldRankInfo() const { return !GuildRaidWorldRankingInfoList.empty(); }

  /// Also publishes the raid's badge.
  void ApplyBossData(const protocol::SC_BOSSRAID_BOSSINFO& reply);
  void ApplyBossData(const protocol::SC_BOSSRAID_START& reply);
  void SetNoBossInfo();
  /// Members who have not raided follow the others, unranked.
  void ApplyGuildMemberRanking(const protocol::SC_BOSSRAID_GUILDMEMBER_RANKINGLIST& reply);
  void ApplyWorldRanking(const protocol::SC_BOSSRAID_GLOBAL_RANKINGLIST& reply);
  void ClearMemberRankingInfos() { GuildMemberRankingInfoList.clear(); }
  /// Has the boss and both rankings fetched again.
  void ResetData();
};

}  // namespace orvane::inline client
