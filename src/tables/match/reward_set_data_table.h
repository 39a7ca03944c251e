#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

struct RewardData;

/// What each hero wins during a match.
class RewardSetDataTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(RewardType, int32_t, AddCoin, AddHp, AddCard, AddAp, Levelup);

  Rows<RewardData> GenerateRewardDatas(uint32_t characterID, uint32_t rewardID) const;
  const RewardData* GetLevelUpRewardData(uint32_t characterID, RewardType reward) const;

  std::vector<RewardData> records_RewardData;

 private:
  void ListSheets(SheetList& sheets) override;
  void Initialize() override;
};

/// One part of a prize; the rows of one hero and reward id form a set.
struct RewardData {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, characterID, .row = "CharacterInfo.id");
  ORVANE_COLUMN(uint32_t, rewardID);
  ORVANE_COLUMN(RewardSetDataTable::RewardType, reward);
  ORVANE_COLUMN(int32_t, rewardValue);
  ORVANE_COLUMN(std::string, refRewardList, .row = "UsageTypeInfo.id");  // The piles that cards come from.

  std::vector<uint32_t> rewardList;
};

}  // namespace orvane::tables
