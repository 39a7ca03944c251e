#pragma once

#include <cstdint>
#include <vector>

#include "core/enum.h"
#include "protocol/records/items.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::inline client {

/// What a reward pop-up announces. `LegendReward` is only the grander effect of `Reward` and is never queued.
ORVANE_ENUM(RewardType, int32_t, Reward, Levelup, Card, LeagueLevelUp, TitleIcon, LegendReward);

/// One announcement that waits for its pop-up.
struct LobbyRewardQueue {
  RewardType type{};
  uint32_t id = 0;  // The chest, the new level or the card.
};

using RewardItem = protocol::REWARD_ITEM;

/// What the chest-opening scene is about to show.
struct BoxData {
  uint8_t slot = 0;
  std::vector<RewardItem> rewardItem;

  int32_t rewardCnt() const { return static_cast<int32_t>(rewardItem.size()); }
};

/// An item of a bundle.
struct BundleItemData {
  uint32_t itemID = 0;
  tables::ItemInfoTable::ItemCategory category{};
};

/// What a particle of the lobby's fly-in carries to its counter.
ORVANE_ENUM(ResourceEffectType, int32_t, None, Gold, Gem, Exp, Collection);

}  // namespace orvane::inline client
