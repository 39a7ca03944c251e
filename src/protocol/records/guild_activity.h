#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/common.h"
#include "protocol/records/guild.h"
#include "protocol/records/items.h"
#include "protocol/transport/value.h"

namespace orvane::protocol {

/// The reward for today's attendance.
struct SC_GUILD_ATTENDANCE {
  int32_t attendSeason = 0;
  int64_t attendTime = 0;
  int32_t rewardCoin = 0;
  int64_t guildPoint = 0;

  void Fields(auto& wire) {
    wire.Field(1, attendSeason);
    wire.Field(2, attendTime);
    wire.Field(3, rewardCoin);
    wire.Field(4, guildPoint);
  }
};

/// The money and the guild's points after a donation.
struct SC_GUILD_DONATION {
  bool canDonate = false;
  int64_t coin = 0;
  int64_t cash = 0;
  int64_t guildPoint = 0;
  GUILD_MEMBER updateMember;

  void Fields(auto& wire) {
    wire.Field(1, canDonate);
    wire.Field(2, coin);
    wire.Field(3, cash);
    wire.Field(4, guildPoint);
    wire.Optional(10, updateMember);
  }
};

/// Takes a slot of a mission.
struct CS_GUILD_JOIN_MISSION {
  uint32_t missionId = 0;
  uint8_t slot = 0;
  bool paidJoin = false;

  void Fields(auto& wire) {
    wire.Field(1, missionId);
    wire.Field(2, slot);
    wire.Field(3, paidJoin);
  }
};

/// The mission joined and what that cost: the answer to the one who joined, and the news to every other member.
struct SC_GUILD_JOIN_MISSION {
  uint32_t itemId = 0;
  int32_t itemCount = 0;
  bool paidJoin = false;
  int32_t cost = 0;
  GUILD_MISSION updatedMission;
  /// Who took the slot, so that a member whose own join is on its way does not take another's for its answer.
  uint64_t joinerCode = 0;

  void Fields(auto& wire) {
    wire.Field(1, itemId);
    wire.Field(2, itemCount);
    wire.Field(3, paidJoin);
    wire.Field(4, cost);
    wire.Field(5, joinerCode);
    wire.Field(10, updatedMission);
  }
};

/// Closes a completed mission.
struct CS_GUILD_CLEAR_MISSION {
  uint32_t missionId = 0;

  void Fields(auto& wire) { wire.Field(1, missionId); }
};

/// The score that a mission has earned: the answer to the one who closed it, and the news to every other member.
struct SC_GUILD_CLEAR_MISSION {
  int32_t addScore = 0;
  GUILD_MISSION updatedMission;
  /// Who closed it, so that a member whose own attempt is on its way does not take this for its answer.
  uint64_t clearerCode = 0;

  void Fields(auto& wire) {
    wire.Field(1, addScore);
    wire.Field(2, updatedMission);
    wire.Field(3, clearerCode);
  }
};

/// The missions drawn anew: the answer to the leader who paid for them, and the news to every other member.
struct SC_GUILD_RESET_MISSION {
  int32_t usePoint = 0;
  int32_t dailyResetCount = 0;
  uint8_t missionCount = 0;
  std::vector<GUILD_MISSION> guildMission;
  /// Who renewed them, so that a leader whose own renewal is on its way does not take this for its answer.
  uint64_t leaderCode = 0;

  void Fields(auto& wire) {
    wire.Field(1, usePoint);
    wire.Field(2, dailyResetCount);
    wire.Field(3, leaderCode);
    if (wire.Has(10, 11)) wire.Counted(10, missionCount, 11, guildMission);
  }
};

/// Abandons a mission.
struct CS_GUILD_GIVEUP_MISSION {
  uint32_t missionId = 0;

  void Fields(auto& wire) { wire.Field(1, missionId); }
};

/// The guild's standing after abandoning a mission: the answer to the leader who gave it up, and the news to every
/// other member.
struct SC_GUILD_GIVEUP_MISSION {
  int64_t point = 0;
  int64_t missionScore = 0;
  GUILD_MISSION updatedMission;
  /// Who gave it up, so that a leader whose own give-up is on its way does not take this for its answer.
  uint64_t leaderCode = 0;

  void Fields(auto& wire) {
    wire.Field(1, point);
    wire.Field(2, missionScore);
    wire.Field(3, updatedMission);
    wire.Field(4, leaderCode);
  }
};

/// Buys in the guild shop; a change of name brings the new name along.
struct CS_GUILDSHOP_BUY_ITEM {
  uint32_t shopId = 0;
  std::string guildName;

  void Fields(auto& wire) {
    wire.Field(1, shopId);
    wire.Field(2, guildName);
  }
};

/// The guild after a purchase.
struct SC_GUILDSHOP_BUY_ITEM {
  uint32_t shopId = 0;
  int64_t coin = 0;
  int64_t cash = 0;
  int64_t guildPoint = 0;
  int64_t usePoint = 0;
  uint32_t addEmblem = 0;
  std::string guildName;
  uint8_t maxMemberCount = 0;
  uint8_t missionLevel = 0;
  BUFF_INFO addBuff;

  void Fields(auto& wire) {
    wire.Field(1, shopId);
    wire.Field(2, coin);
    wire.Field(3, cash);
    wire.Field(4, guildPoint);
    wire.Field(5, usePoint);
    wire.Field(10, addEmblem);
    wire.Field(11, guildName);
    wire.Field(12, maxMemberCount);
    wire.Field(13, missionLevel);
    wire.Optional(14, addBuff);
  }
};

/// Buys several guild buffs at once.
struct CS_GUILDSHOP_BUY_BUFFPACK {
  std::vector<uint32_t> shopIds;

  void Fields(auto& wire) { wire.Field(1, shopIds); }
};

/// The buffs bought: the answer to the buyer, and the news to every other member of the guild.
struct SC_GUILDSHOP_BUY_BUFFPACK {
  std::vector<uint32_t> shopIds;
  int64_t guildPoint = 0;
  int64_t usePoint = 0;
  uint8_t addBuffCount = 0;
  std::vector<BUFF_INFO> addBuffList;
  /// Who bought the pack, so that a leader whose own purchase is on its way does not take another's for its answer.
  uint64_t buyerCode = 0;

  void Fields(auto& wire) {
    wire.Field(1, shopIds);
    wire.Field(4, guildPoint);
    wire.Field(5, usePoint);
    wire.Field(6, buyerCode);
    wire.Counted(10, addBuffCount, 11, addBuffList);
  }
};

/// One line of the guild chat.
struct CHAT_MESSAGE {
  int64_t tick = 0;
  std::string nickName;
  uint64_t playerCode = 0;
  std::string message;
  ChatType type{};
  std::vector<Value> paramList;

  void Fields(auto& wire) {
    wire.Field(1, tick);
    wire.Field(2, nickName);
    wire.Field(3, playerCode);
    wire.Field(4, message);
    wire.Field(5, type);
    if (!wire.Has(6)) paramList = {Value(nickName)};
    wire.Optional(6, paramList);
  }
};

/// Asks for the lines after `lastTick`, and posts `message` unless it is empty.
struct CS_CHAT_SYNC {
  int64_t lastTick = 0;
  std::string message;

  void Fields(auto& wire) {
    wire.Field(1, lastTick);
    wire.Field(2, message);
  }
};

/// The new lines of the guild chat.
struct SC_CHAT_SYNC {
  uint8_t count = 0;
  std::vector<CHAT_MESSAGE> timeLine;

  void Fields(auto& wire) { wire.Counted(1, count, 2, timeLine); }
};

}  // namespace orvane::protocol
