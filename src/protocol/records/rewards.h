#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/records/items.h"
#include "protocol/wire/layout.h"

namespace orvane::protocol {

/// The story level and the chests earned by the tutorial.
struct SC_CLEAR_TUTORIAL {
  uint8_t storyLevel = 0;
  uint8_t boxCnt = 0;
  std::vector<REWARD_BOX> rewardBox;

  void Fields(auto& wire) {
    wire.Field(1, storyLevel);
    wire.Run(10, boxCnt, 20, rewardBox);
  }
};

/// The number of chest slots after buying one.
struct SC_BOX_EXTEND_SLOT {
  int64_t coin = 0;
  int64_t cash = 0;
  uint8_t slotCount = 0;

  void Fields(auto& wire) {
    wire.Field(1, coin);
    wire.Field(2, cash);
    wire.Field(3, slotCount);
  }
};

/// Names the chest to unlock or open.
struct CS_BOX_SELECT {
  uint8_t slot = 0;

  void Fields(auto& wire) { wire.Field(1, slot); }
};

/// What an opened chest held.
struct SC_BOX_REWARD {
  int64_t cash = 0;
  int32_t key = 0;
  uint8_t unlockSlot = 0;
  uint8_t openSlot = 0;
  uint8_t rewardCnt = 0;
  std::vector<REWARD_ITEM> rewardItem;
  int64_t serverTime = 0;
  int64_t keyTime = 0;

  void Fields(auto& wire) {
    wire.Field(1, cash);
    wire.Field(2, key);
    wire.Field(4, unlockSlot);
    wire.Field(5, openSlot);
    wire.Run(6, rewardCnt, 7, rewardItem);
    wire.Field(7 + rewardCnt, serverTime);
    wire.Field(8 + rewardCnt, keyTime);
  }
};

/// When the chest being unlocked will be ready.
struct SC_BOX_UNLOCK {
  int64_t serverTime = 0;
  int64_t unlockTime = 0;
  uint8_t slot = 0;

  void Fields(auto& wire) {
    wire.Field(1, serverTime);
    wire.Field(2, unlockTime);
    wire.Field(3, slot);
  }
};

/// The chest that a win streak has opened.
struct SC_WINSTREAK_REWARD {
  uint8_t winStreak = 0;
  uint8_t openSlot = 0;
  uint8_t rewardCnt = 0;
  std::vector<REWARD_ITEM> rewardItem;

  void Fields(auto& wire) {
    wire.Field(1, winStreak);
    wire.Field(2, openSlot);
    wire.Run(3, rewardCnt, 4, rewardItem);
  }
};

/// Reports a page of the rule book as read.
struct CS_READ_RULEBOOK {
  uint32_t rulebookId = 0;

  void Fields(auto& wire) { wire.Field(1, rulebookId); }
};

/// The reward for reading a page.
struct SC_READ_RULEBOOK {
  int32_t rulebookFlag = 0;
  uint32_t rulebookId = 0;
  uint32_t rewardItem = 0;
  int64_t addStack = 0;
  int64_t totalStack = 0;

  void Fields(auto& wire) {
    wire.Field(1, rulebookFlag);
    wire.Field(2, rulebookId);
    wire.Field(3, rewardItem);
    wire.Field(4, addStack);
    wire.Field(5, totalStack);
  }
};

/// The reward for watching a video.
struct SC_WATCH_VIDEO {
  bool videoRewardExist = false;
  uint32_t rewardItem = 0;
  int64_t addStack = 0;
  int64_t totalStack = 0;

  void Fields(auto& wire) {
    wire.Field(1, videoRewardExist, kAsInvertedByte);
    wire.Field(3, rewardItem);
    wire.Field(4, addStack);
    wire.Field(5, totalStack);
  }
};

/// Redeems a coupon.
struct CS_OPEN_COUPON {
  std::string couponCode;

  void Fields(auto& wire) { wire.Field(1, couponCode); }
};

/// What the coupon was good for.
struct SC_OPEN_COUPON {
  std::string couponCode;
  REWARD_ITEM giftItem;

  void Fields(auto& wire) {
    wire.Field(1, couponCode);
    wire.Field(2, giftItem);
  }
};

/// The dungeon pass of the season.
struct DUNGEON_INFO {
  uint32_t table = 0;
  int32_t season = 0;
  uint8_t openLevel = 0;
  uint32_t rewardLevel = 0;
  uint32_t rewardPremium = 0;
  int32_t point = 0;
  int32_t storage = 0;
  bool premiumAccess = false;
  int64_t startTime = 0;
  int64_t resetTime = 0;
  int64_t updateTime = 0;
  bool preSeason = false;
  uint32_t shopId = 0;

  void Fields(auto& wire) {
    wire.Field(1, table);
    wire.Field(2, season);
    wire.Field(3, openLevel);
    wire.Field(4, rewardLevel);
    wire.Field(5, rewardPremium);
    wire.Field(6, point);
    wire.Field(7, storage);
    wire.Field(8, premiumAccess);
    wire.Field(9, startTime);
    wire.Field(10, resetTime);
    wire.Field(11, updateTime);
    wire.Field(12, preSeason);
    wire.Field(13, shopId);
  }
};

/// The dungeon pass points after a match.
struct DUNGEON_POINT_INFO {
  int32_t point = 0;
  int32_t storage = 0;

  void Fields(auto& wire) {
    wire.Field(1, point);
    wire.Field(2, storage);
  }
};

/// Claims one level of the dungeon pass.
struct CS_DUNGEON_REWARD {
  uint8_t level = 0;
  bool premium = false;

  void Fields(auto& wire) {
    wire.Field(1, level);
    wire.Field(2, premium);
  }
};

/// The reward of a dungeon level, and the levels claimed so far.
struct SC_DUNGEON_REWARD {
  uint8_t level = 0;
  bool premium = false;
  uint32_t rewardLevel = 0;
  uint32_t rewardPremium = 0;
  REWARD_ITEM rewardItem;
  uint8_t rewardPackCount = 0;
  std::vector<REWARD_ITEM> rewardPack;

  void Fields(auto& wire) {
    wire.Field(1, level);
    wire.Field(2, premium);
    wire.Field(3, rewardLevel);
    wire.Field(4, rewardPremium);
    wire.Field(5, rewardItem);
    wire.Counted(10, rewardPackCount, 11, rewardPack);
  }
};

/// The dungeon level that was bought open.
struct SC_DUNGEON_UNLOCK {
  uint8_t level = 0;
  int32_t point = 0;

  void Fields(auto& wire) {
    wire.Field(1, level);
    wire.Field(2, point);
  }
};

}  // namespace orvane::protocol
