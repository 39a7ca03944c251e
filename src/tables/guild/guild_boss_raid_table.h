#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

struct BattleReward;
struct BossInfo;
struct BossRaidConfig;
struct HeroInfo;

/// The bosses of the guild raid and how heroes fare against them.
class GuildBossRaidTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(HeroAttackRangeType, int32_t, Melee, Range);
  ORVANE_NESTED_ENUM(RankType, int32_t, Absolute, Relative);

  const BossInfo* GetBossInfo(uint32_t bossId) const;
  const HeroInfo* GetHeroInfo(uint32_t heroId) const;
  /// What a critical hit deals: the percent applied in single precision and the fraction dropped, as the fighter and
  /// the server's check must agree to the point.
  static int32_t CriticalStrikeDamage(int32_t ap, int32_t criDmgUp);
  /// The price of reviving a hero now, from the ticks of the wait that are left. Every started minute counts, but
  /// not a fraction of a second.
  int32_t GetHeroReviveGem(int64_t remainingTicks) const;

  std::vector<BossRaidConfig> records_BossRaidConfig;
  std::vector<BossInfo> records_BossInfo;
  std::vector<HeroInfo> records_HeroInfo;
  std::vector<BattleReward> records_BattleReward;

 private:
  void ListSheets(SheetList& sheets) override;
};

/// The raid's one row of settings.
struct BossRaidConfig {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, heroResTime);
  ORVANE_COLUMN(int32_t, heroResItemId, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, heroResItemValue);
  ORVANE_COLUMN(int32_t, bossRegenTime);
  ORVANE_COLUMN(int32_t, decResTimePerSkin);
};

/// One boss.
struct BossInfo {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, bossId, .key = true);
  ORVANE_COLUMN(uint32_t, mobId, .row = "CharacterInfo.id");
  ORVANE_COLUMN(int32_t, mobScale);
  ORVANE_COLUMN(int32_t, mobHeight);
  ORVANE_COLUMN(int32_t, minAtk);
  ORVANE_COLUMN(int32_t, maxAtk);
  ORVANE_COLUMN(int32_t, hp);
  ORVANE_COLUMN(int32_t, atkDelay);  // In hundredths of a second.
  ORVANE_COLUMN(std::string, mapPrefabPath);
};

/// How a hero attacks in the raid.
struct HeroInfo {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, heroId, .key = true, .row = "CharacterInfo.id");
  ORVANE_COLUMN(int32_t, atkDelay);  // In hundredths of a second.
  ORVANE_COLUMN(int32_t, criAtkRate);
  ORVANE_COLUMN(int32_t, criDmgUp);
  ORVANE_COLUMN(GuildBossRaidTable::HeroAttackRangeType, atkType);
};

/// The one row of guild points, guild coins and rank points that damage earns.
struct BattleReward {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, standardDmg);
  ORVANE_COLUMN(int32_t, gpPerDmg);
  ORVANE_COLUMN(int32_t, gcPerDmg);
  ORVANE_COLUMN(int32_t, rpPerDmg);
  ORVANE_COLUMN(int32_t, defaultGp);
  ORVANE_COLUMN(int32_t, defaultGc);
  ORVANE_COLUMN(int32_t, defaultRp);
  ORVANE_COLUMN(int32_t, killGp);
  ORVANE_COLUMN(int32_t, standardDmgGc);
};

}  // namespace orvane::tables
