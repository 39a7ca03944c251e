#pragma once

#include <cstdint>
#include <vector>

#include "protocol/records/items.h"
#include "protocol/wire/layout.h"

namespace orvane::protocol {

/// One quest's progress.
struct QUEST_INFO {
  uint32_t questId = 0;
  int32_t goalState = 0;
  bool isActive = false;
  bool isRewarded = false;
  bool isBonusRewared = false;

  void Fields(auto& wire) {
    wire.Field(1, questId);
    // An inactive quest travels as a negative goal.
    int32_t goal = isActive ? goalState : -1;
    wire.Field(2, goal);
    isActive = goal >= 0;
    goalState = isActive ? goal : 0;
    if (wire.Has(3)) FlagPair(wire, 3, isRewarded, isBonusRewared);
  }
};

/// All quests and titles, and the season that they belong to.
struct SC_QUEST_LIST {
  int64_t dailyResetTime = 0;
  int64_t weeklyResetTime = 0;
  int32_t questCount = 0;
  std::vector<QUEST_INFO> questList;
  int16_t titleCount = 0;
  std::vector<int32_t> titleList;
  int64_t serverTime = 0;
  int32_t season = 0;
  int64_t startTime = 0;
  int64_t resetTime = 0;
  bool preSeason = true;

  void Fields(auto& wire) {
    wire.Field(1, dailyResetTime);
    if (!wire.Has(11)) weeklyResetTime = dailyResetTime;
    wire.Optional(11, weeklyResetTime);
    wire.Listed(2, questCount, 3, questList);
    wire.Listed(4, titleCount, 5, titleList);
    wire.Field(6, serverTime);
    if (!wire.Has(7, 8, 9, 10)) return;
    wire.Field(7, season);
    wire.Field(8, startTime);
    wire.Field(9, resetTime);
    wire.Field(10, preSeason);
  }
};

/// The quests whose progress has changed.
struct SC_QUEST_SYNC {
  int32_t questCount = 0;
  std::vector<QUEST_INFO> questList;
  int64_t serverTime = 0;

  void Fields(auto& wire) {
    wire.Listed(1, questCount, 2, questList);
    wire.Field(3, serverTime);
  }
};

/// Claims the reward of a quest.
struct CS_QUEST_CLEAR {
  uint32_t questId = 0;
  uint32_t selectId = 0;
  bool isBonus = false;

  void Fields(auto& wire) {
    wire.Field(1, questId);
    wire.Field(2, selectId);
    wire.Field(3, isBonus, kAsByte);
  }
};

/// The reward of a quest.
struct SC_QUEST_CLEAR {
  uint32_t questId = 0;
  REWARD_ITEM rewardItem;
  int32_t exp = 0;
  uint32_t titleId = 0;
  bool isRewarded = false;
  bool isBonusRewared = false;
  uint8_t rewardPackCount = 0;
  std::vector<REWARD_ITEM> rewardPack;

  void Fields(auto& wire) {
    wire.Field(1, questId);
    wire.Field(2, rewardItem);
    wire.Field(3, exp);
    wire.Field(4, titleId);
    if (wire.Has(5)) FlagPair(wire, 5, isRewarded, isBonusRewared);
    if (wire.Has(10)) wire.Count(10, rewardPackCount, rewardPack);
    if (rewardPackCount > 0) wire.Array(11, rewardPack, rewardPackCount);
  }
};

/// Pays to have a quest completed.
struct CS_QUEST_COMPLETE {
  uint32_t questId = 0;

  void Fields(auto& wire) { wire.Field(1, questId); }
};

/// The quest that is now complete.
struct SC_QUEST_COMPLETE {
  uint32_t questId = 0;

  void Fields(auto& wire) { wire.Field(1, questId); }
};

}  // namespace orvane::protocol
