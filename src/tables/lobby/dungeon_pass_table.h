/*
 * Declares the seasons of the dungeon pass and the rewards of their levels. DungeonSeason and
 * DungeonReward share tableId, which every finder here takes, so a caller goes from a season to
 * its track with that one value.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

struct DungeonReward;
struct DungeonSeason;

/// The seasons of the dungeon pass and their reward tracks.
class DungeonPassTable final : public LoadableTable {
 public:
  // Needs the exact level; unlike the lookup by points, it does not fall back to the last reward.
  const DungeonReward* FindDungeonPassReward(uint32_t tableId, int32_t level) const;
  /// The next reward to reach with those points, or the last of the track.
  const DungeonReward* FindDungeonPassRewardPoint(uint32_t tableId, int32_t points) const;
  Rows<DungeonReward> FindDungeonPassRewardList(uint32_t tableId) const;

  // The finders return rewards only, so seasons are read from this vector directly.
  std::vector<DungeonSeason> records_DungeonSeason;
  std::vector<DungeonReward> records_DungeonReward;

 private:
  void ListSheets(SheetList& sheets) override;
};

/// One season.
struct DungeonSeason {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, tableId, .key = true);
  ORVANE_COLUMN(std::string, title, .text = "TextData");
  ORVANE_COLUMN(std::string, desc, .text = "TextData");
  ORVANE_COLUMN(int32_t, maxLevel);
  // Unlike title and desc, the two mail columns carry no link to TextData.
  ORVANE_COLUMN(std::string, mailTitle);
  ORVANE_COLUMN(std::string, mailMsg);
  ORVANE_COLUMN(uint32_t, shopId, .row = "ShopList.shopId");
};

/// The free and the premium reward of one level.
struct DungeonReward {
  ORVANE_RECORD();
  // Unique only together with level, since each level of a season has its own row.
  ORVANE_COLUMN(uint32_t, tableId, .key = true, .row = "DungeonSeason.tableId");
  ORVANE_COLUMN(int32_t, level, .key = true);
  // Compared directly with the caller's points and never summed over levels, so it is a running
  // total: levels that cost 100 each hold 100, 200, 300.
  ORVANE_COLUMN(int32_t, point);
  ORVANE_COLUMN(uint32_t, rewardItemId, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, rewardItemCount);
  ORVANE_COLUMN(uint32_t, premiumRewardItemId, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, premiumRewardItemCount);
  ORVANE_COLUMN(std::string, rewardName, .text = "TextData");
  ORVANE_COLUMN(int32_t, rewardfxType);
  ORVANE_COLUMN(int32_t, premiumrewardfxType);
  ORVANE_COLUMN(std::string, rewardAtlasName);
  ORVANE_COLUMN(std::string, rewardImageNameInAtlas, .atlas = "rewardAtlasName");
  ORVANE_COLUMN(std::string, premiumrewardName, .text = "TextData");
  ORVANE_COLUMN(std::string, premiumrewardAtlasName);
  ORVANE_COLUMN(std::string, premiumrewardImageNameInAtlas, .atlas = "premiumrewardAtlasName");
  ORVANE_COLUMN(bool, unknownIcon);
  ORVANE_COLUMN(bool, premiumUnknownIcon);
};

}  // namespace orvane::tables
