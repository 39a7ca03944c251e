/*
 * Declares the premium passes, split into what is sold and what is earned. PremiumPassInfo ties a
 * hero to a shop entry, and PremiumPassList holds the hero's rewards, each bound to a quest. The
 * two have heroId in common and no direct link to each other.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

struct PremiumPassInfo;
struct PremiumPassList;

/// The heroes' premium passes.
class HeroPassTable final : public LoadableTable {
 public:
  Rows<PremiumPassList> GetPremiumPassLists(uint32_t heroId) const;
  const PremiumPassInfo* GetPremiumPassInfo(uint32_t heroId) const;

  std::vector<PremiumPassInfo> records_PremiumPassInfo;
  std::vector<PremiumPassList> records_PremiumPassList;

 private:
  void ListSheets(SheetList& sheets) override;
};

/// The shop entry that sells a hero's pass.
struct PremiumPassInfo {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, heroId, .key = true, .row = "CharacterInfo.id");
  ORVANE_COLUMN(uint32_t, shopId, .row = "ShopList.shopId");
};

/// A reward that clearing a quest unlocks.
struct PremiumPassList {
  ORVANE_RECORD();
  // Not a key, since a hero has one row for each reward.
  ORVANE_COLUMN(uint32_t, heroId, .row = "CharacterInfo.id");
  ORVANE_COLUMN(uint32_t, buffId, .row = "BuffList.id");
  // Each reward names its own quest, so rewards of one pass unlock independently.
  ORVANE_COLUMN(uint32_t, clearQuest, .row = "QuestList.questId");
  ORVANE_COLUMN(uint32_t, itemId, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, itemValue);
  ORVANE_COLUMN(std::string, rewardName, .text = "TextData");
  ORVANE_COLUMN(std::string, atlasName);
  ORVANE_COLUMN(std::string, imageName, .atlas = "atlasName");
  ORVANE_COLUMN(int32_t, effectType);
};

}  // namespace orvane::tables
