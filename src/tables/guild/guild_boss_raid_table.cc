/*
 * Names the guild raid's sheets for loading, finds bosses and heroes by id, and works out critical
 * damage and the gem price of a revival.
 */
#include "tables/guild/guild_boss_raid_table.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/time.h"
#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void GuildBossRaidTable::ListSheets(SheetList& sheets) {
  sheets.Add("BossRaidConfig", records_BossRaidConfig);
  sheets.Add("BossInfo", records_BossInfo);
  sheets.Add("HeroInfo", records_HeroInfo);
  sheets.Add("BattleReward", records_BattleReward);
}

const BossInfo* GuildBossRaidTable::GetBossInfo(uint32_t bossId) const {
  return FindRow(records_BossInfo, &BossInfo::bossId, bossId);
}

const HeroInfo* GuildBossRaidTable::GetHeroInfo(uint32_t heroId) const {
  return FindRow(records_HeroInfo, &HeroInfo::heroId, heroId);
}

int32_t GuildBossRaidTable::CriticalStrikeDamage(int32_t ap, int32_t criDmgUp) {
  constexpr float kPercent = 0.01f;
  // The product is taken in 64 bits, since two large 32-bit factors could overflow before the
  // conversion to float.
  const float damage = static_cast<float>(static_cast<int64_t>(criDmgUp) * ap) * kPercent;
  return ToInt(damage);
}

int32_t GuildBossRaidTable::GetHeroReviveGem(int64_t remainingTicks) const {
  constexpr int64_t kSecondsPerMinute = 60;
  const int64_t seconds = std::max<int64_t>(remainingTicks, 0) / kTicksPerSecond;
  // Rounds up to whole minutes: 60 seconds give 119 / 60 = 1, 61 give 120 / 60 = 2, and no wait
  // gives 0, hence a free revival.
  const auto startedMinutes = static_cast<int32_t>((seconds + kSecondsPerMinute - 1) / kSecondsPerMinute);
  return records_BossRaidConfig.at(0).heroResItemValue * startedMinutes;
}

}  // namespace orvane::tables
