#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/common.h"
#include "protocol/records/items.h"
#include "protocol/wire/layout.h"

namespace orvane::protocol {

/// A guild in a search or recommendation list.
struct GUILD_INFO {
  uint64_t guildCode = 0;
  std::string guildName;
  uint32_t emblem = 0;
  uint8_t memberCount = 0;
  uint8_t maxCount = 0;
  uint8_t joinPermission = 0;
  uint8_t condLevel = 0;
  uint32_t condLeague = 0;
  std::string notice;
  int32_t rank = 0;
  int64_t missionScore = 0;

  void Fields(auto& wire) {
    wire.Field(1, guildCode);
    wire.Field(2, guildName);
    wire.Field(3, emblem);
    wire.Field(4, memberCount);
    wire.Field(5, maxCount);
    wire.Field(6, joinPermission);
    wire.Field(7, condLevel);
    wire.Field(8, condLeague);
    wire.Field(9, notice);
    wire.Field(10, rank);
    wire.Field(11, missionScore);
  }
};

/// A guild named by code and name.
struct GUILD_SIMPLE {
  uint64_t guildCode = 0;
  std::string guildName;

  void Fields(auto& wire) {
    wire.Field(1, guildCode);
    wire.Field(2, guildName);
  }
};

/// A member of the player's guild.
struct GUILD_MEMBER {
  std::string nickname;
  uint64_t playerCode = 0;
  uint32_t country = 0;
  uint32_t leaderId = 0;
  int32_t score = 0;
  PlayerStatus connStat{};
  GuildGrade grade{};
  int32_t attendance = 0;
  int64_t attendanceTime = 0;
  bool donation = false;
  int32_t donationPoint = 0;

  void Fields(auto& wire) {
    wire.Field(1, nickname);
    wire.Field(2, playerCode);
    wire.Field(3, country);
    wire.Field(4, leaderId);
    wire.Field(5, score);
    wire.Field(6, connStat);
    wire.Field(7, grade);
    wire.Field(8, attendance);
    wire.Field(9, attendanceTime);
    wire.Field(10, donation);
    wire.Field(11, donationPoint);
  }
};

/// A member who has joined a guild mission.
struct GUILD_MISSION_MEMBER {
  uint64_t playerCode = 0;
  uint8_t slot = 0;

  void Fields(auto& wire) {
    wire.Field(1, playerCode);
    wire.Field(2, slot);
  }
};

/// A guild mission.
struct GUILD_MISSION {
  uint32_t missionId = 0;
  GuildMissionStatus status{};
  int64_t endTick = 0;
  uint8_t memberCount = 0;
  std::vector<GUILD_MISSION_MEMBER> members;

  void Fields(auto& wire) {
    wire.Field(1, missionId);
    wire.Field(2, status);
    wire.Field(3, endTick);
    wire.Counted(4, memberCount, 10, members);
  }
};

/// What the full guild information and the guild sync carry under the same keys.
struct GuildSnapshot {
  int32_t dailySeason = 0;
  uint64_t guildCode = 0;
  std::string guildName;
  uint32_t emblem = 0;
  uint64_t masterCode = 0;
  uint8_t missionLevel = 0;
  int32_t missionReset = 0;
  bool requireChangeMaster = false;
  bool canDonate = false;
  uint8_t permission = 0;
  uint8_t condLevel = 0;
  uint32_t condLeague = 0;
  std::string notice;
  std::string url;
  int64_t point = 0;
  int64_t missionScore = 0;
  int32_t rank = 0;
  GuildState lastState{};
  int64_t dailyResetTime = 0;
  uint8_t maxMemberCount = 0;
  uint8_t memberCount = 0;
  uint8_t emblemCount = 0;
  std::vector<int32_t> emblemList;
  uint8_t missionCount = 0;
  std::vector<GUILD_MISSION> guildMission;
  uint8_t buffCount = 0;
  std::vector<BUFF_INFO> buffList;
  uint8_t buffShopCount = 0;
  std::vector<uint32_t> buffShopList;

  void Fields(auto& wire) {
    wire.Field(1, dailySeason);
    wire.Field(2, guildCode);
    wire.Field(3, guildName);
    wire.Field(4, emblem);
    wire.Field(5, masterCode);
    wire.Field(9, missionLevel);
    wire.Field(16, missionReset);
    wire.Field(6, requireChangeMaster);
    wire.Optional(7, canDonate);
    wire.Field(10, permission);
    wire.Field(11, condLevel);
    wire.Field(12, condLeague);
    wire.Field(13, notice);
    wire.Optional(17, url);
    wire.Field(14, point);
    wire.Field(15, missionScore, kAsInt);
    wire.Field(19, rank);
    wire.Field(23, lastState);
    wire.Field(30, dailyResetTime);
    wire.Field(21, maxMemberCount);
    wire.Field(22, memberCount);
    wire.Listed(40, emblemCount, 41, emblemList);
    wire.Counted(42, missionCount, 43, guildMission);
    if (wire.Has(50, 51)) wire.Count(50, buffCount, buffList);
    if (buffCount > 0) wire.Array(51, buffList, buffCount);
    if (wire.Has(52, 53)) wire.Count(52, buffShopCount, buffShopList);
    if (buffShopCount > 0) wire.Field(53, buffShopList);
  }
};

/// Asks for everything about a guild.
struct CS_GUILD_INFO_ALL {
  uint64_t guildCode = 0;

  void Fields(auto& wire) { wire.Field(1, guildCode); }
};

/// A guild with all of its members.
struct SC_GUILD_INFO_ALL : GuildSnapshot {
  uint8_t totalListCount = 0;
  std::vector<GUILD_MEMBER> guildmember;

  void Fields(auto& wire) {
    GuildSnapshot::Fields(wire);
    wire.Counted(31, totalListCount, 32, guildmember);
  }
};

/// Asks what has changed in the player's guild.
struct CS_GUILD_SYNC {
  bool checkRefresh = false;

  void Fields(auto& wire) { wire.Field(1, checkRefresh); }
};

/// The guild with the members who have changed or left.
struct SC_GUILD_SYNC : GuildSnapshot {
  uint8_t updateMemberCount = 0;
  std::vector<GUILD_MEMBER> updateMember;
  uint8_t deleteMemberCount = 0;
  std::vector<int64_t> deleteMember;

  void Fields(auto& wire) {
    GuildSnapshot::Fields(wire);
    wire.Counted(31, updateMemberCount, 32, updateMember);
    wire.Listed(33, deleteMemberCount, 34, deleteMember);
  }
};

/// Looks for guilds by name.
struct CS_GUILD_SEARCH {
  std::string searchName;

  void Fields(auto& wire) { wire.Field(1, searchName); }
};

/// Asks for guilds worth joining.
struct CS_GUILD_RECOMMEND_LIST {
  uint8_t orderType = 0;

  void Fields(auto& wire) { wire.Field(1, orderType); }
};

/// The guilds found or recommended.
struct SC_GUILD_LIST {
  uint8_t searchCount = 0;
  std::vector<GUILD_INFO> guildList;

  void Fields(auto& wire) { wire.Run(1, searchCount, 10, guildList); }
};

/// Changes the settings of a guild.
struct CS_GUILD_UPDATE_DETAIL {
  uint64_t guildCode = 0;
  uint8_t permission = 0;
  uint8_t condLevel = 0;
  uint32_t condLeague = 0;
  std::string notice;
  std::string url;
  uint32_t emblem = 0;

  void Fields(auto& wire) {
    wire.Field(1, guildCode);
    wire.Field(2, permission);
    wire.Field(3, condLevel);
    wire.Field(4, condLeague);
    wire.Field(5, notice);
    wire.Field(7, url);
    wire.Field(6, emblem);
  }
};

/// The guild whose settings were changed.
struct SC_GUILD_UPDATE_DETAIL {
  uint64_t guildCode = 0;

  void Fields(auto& wire) { wire.Field(1, guildCode); }
};

/// Founds a guild.
struct CS_GUILD_CREATE {
  std::string guildName;
  uint8_t permission = 0;
  uint8_t condLevel = 0;
  uint32_t condLeague = 0;
  std::string notice;
  std::string url;
  uint32_t emblem = 0;

  void Fields(auto& wire) {
    wire.Field(1, guildName);
    wire.Field(2, permission);
    wire.Field(3, condLevel);
    wire.Field(4, condLeague);
    wire.Field(5, notice);
    wire.Field(7, url);
    wire.Field(6, emblem);
  }
};

/// The new guild and the coins left.
struct SC_GUILD_CREATE {
  uint64_t guildCode = 0;
  int64_t coin = 0;

  void Fields(auto& wire) {
    wire.Field(1, guildCode);
    wire.Field(2, coin);
  }
};

/// Joins a guild, or applies to it.
struct CS_GUILD_JOIN {
  uint64_t guildCode = 0;

  void Fields(auto& wire) { wire.Field(1, guildCode); }
};

/// The grade with which the player was taken in.
struct SC_GUILD_JOIN {
  uint64_t guildCode = 0;
  GuildGrade grade{};
  int64_t guildUpdateTime = 0;

  void Fields(auto& wire) {
    wire.Field(1, guildCode);
    wire.Field(2, grade);
    wire.Field(3, guildUpdateTime);
  }
};

/// Expels a member.
struct CS_GUILD_BAN {
  uint64_t targetCode = 0;

  void Fields(auto& wire) { wire.Field(1, targetCode); }
};

/// The member who was expelled.
struct SC_GUILD_BAN {
  uint64_t targetCode = 0;

  void Fields(auto& wire) { wire.Field(1, targetCode); }
};

/// Changes a member's grade.
struct CS_GUILD_UPDATE_MEMBER {
  uint64_t targetCode = 0;
  GuildGrade grade{};

  void Fields(auto& wire) {
    wire.Field(1, targetCode);
    wire.Field(2, grade);
  }
};

/// The member's new grade, and the former master's after a handover.
struct SC_GUILD_UPDATE_MEMBER {
  uint64_t targetCode = 0;
  GuildGrade targetGrade{};
  uint64_t prevMasterCode = 0;
  GuildGrade prevMasterGrade{};

  void Fields(auto& wire) {
    wire.Field(1, targetCode);
    wire.Field(2, targetGrade);
    wire.Field(3, prevMasterCode);
    wire.Field(4, prevMasterGrade);
  }
};

}  // namespace orvane::protocol
