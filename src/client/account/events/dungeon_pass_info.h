#pragma once

#include <cstdint>
#include <vector>

#include "protocol/records/rewards.h"

namespace orvane::inline client {

/// One step of a track of the dungeon pass.
struct DungeonPassRewardGetCheck {
  bool rewardGet = true;  // Its reward is still to be taken.
  bool rewardArrival = false;
};

/// The dungeon pass of the running season.
struct DungeonPassInfo {
  uint32_t tableId = 0;
  int32_t season = 0;
  uint8_t openLevel = 0;
  // A bit for each step whose reward was taken, as of the last full reply.
  uint32_t rewardLevel = 0;
  uint32_t rewardPremium = 0;
  int32_t point = 0;
  int32_t storage = 0;
  int64_t startTime = 0;
  int64_t resetTime = 0;
  int64_t updateTime = 0;
  bool dungeonPassPremium = false;
  bool dungeonPassPreseason = false;
  bool dungeonPassBuy = false;
  uint32_t dungeonPassShopID = 0;
  std::vector<DungeonPassRewardGetCheck> dungeonPassRewardList;
  std::vector<DungeonPassRewardGetCheck> dungeonPassRewardPremiumList;

  void Apply(const protocol::DUNGEON_INFO& info);
  void ApplyDungeonPassPointData(const protocol::DUNGEON_POINT_INFO& info);
  void ApplyDungeonPassUnlock(const protocol::SC_DUNGEON_UNLOCK& reply);
  void DungeonPassRewardCheck(uint32_t takenMask);
  void DungeonPassRewardPremiumCheck(uint32_t takenMask);
  /// Marks the steps of both tracks that the points reach.
  void DungeonPassRewardArrivalCheck();
};

}  // namespace orvane::inline client
