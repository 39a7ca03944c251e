#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/common.h"

namespace orvane::protocol {

/// A guild member's boss raid ranking entry.
struct GUILDMEMBER_RANKINGINFO {
  uint64_t playerCode = 0;
  uint32_t country = 0;
  std::string userName;
  int32_t rankPoint = 0;
  uint32_t titleIcon = 0;

  void Fields(auto& wire) {
    wire.Field(1, playerCode);
    wire.Field(2, country);
    wire.Field(3, userName);
    wire.Field(4, rankPoint);
    wire.Field(5, titleIcon);
  }
};

/// An entry of the global boss raid ranking.
struct BOSSRAID_GLOBAL_RANKER_INFO {
  uint64_t playerCode = 0;
  uint32_t country = 0;
  std::string userName;
  std::string guildName;
  int32_t rankPoint = 0;
  uint32_t titleIcon = 0;

  void Fields(auto& wire) {
    wire.Field(1, playerCode);
    wire.Field(2, country);
    wire.Field(3, userName);
    wire.Field(4, guildName);
    wire.Field(5, rankPoint);
    wire.Field(6, titleIcon);
  }
};

/// The guild's current boss.
struct SC_BOSSRAID_BOSSINFO {
  BossRaidErrorCode errorCode{};
  int32_t id = 0;
  int32_t hp = 0;
  int64_t regenTime = 0;

  void Fields(auto& wire) {
    wire.Field(1, errorCode);
    if (errorCode != BossRaidErrorCode::Success) return;
    wire.Field(2, id);
    wire.Field(3, hp);
    wire.Field(4, regenTime);
  }
};

/// Until when each hero has to rest.
struct SC_BOSSRAID_HEROTIMELIMIT {
  BossRaidErrorCode errorCode{};
  std::map<int32_t, int64_t> herosTimeInfos;

  void Fields(auto& wire) {
    wire.Field(1, errorCode);
    if (errorCode != BossRaidErrorCode::Success) return;
    wire.Field(2, herosTimeInfos);
  }
};

/// Sends heroes against the boss.
struct CS_BOSSRAID_START {
  std::vector<int32_t> heroIDs;

  void Fields(auto& wire) { wire.Field(1, heroIDs); }
};

/// The boss as the raid finds it.
struct SC_BOSSRAID_START {
  BossRaidErrorCode errorCode{};
  int32_t bossID = 0;
  int32_t bossHP = 0;

  void Fields(auto& wire) {
    wire.Field(1, errorCode);
    if (errorCode != BossRaidErrorCode::Success) return;
    wire.Field(2, bossID);
    wire.Field(3, bossHP);
  }
};

/// Reports how a raid ended.
struct CS_BOSSRAID_FINISH {
  int32_t damage = 0;
  bool kill = false;

  void Fields(auto& wire) {
    wire.Field(1, damage);
    wire.Field(2, kill);
  }
};

/// What a raid has earned.
struct SC_BOSSRAID_FINISH {
  BossRaidErrorCode errorCode{};
  int32_t gainBattlePoint = 0;
  int32_t gainGuildPoint = 0;
  int32_t gainGuildCoin = 0;
  int32_t gainBonusGuildPoint = 0;

  void Fields(auto& wire) {
    wire.Field(1, errorCode);
    if (errorCode != BossRaidErrorCode::Success) return;
    wire.Field(2, gainBattlePoint);
    wire.Field(3, gainGuildPoint);
    wire.Field(4, gainGuildCoin);
    wire.Field(5, gainBonusGuildPoint);
  }
};

/// The raid ranking within the guild.
struct SC_BOSSRAID_GUILDMEMBER_RANKINGLIST {
  BossRaidErrorCode errorCode{};
  std::vector<GUILDMEMBER_RANKINGINFO> guildMembers;

  void Fields(auto& wire) {
    wire.Field(1, errorCode);
    if (errorCode != BossRaidErrorCode::Success) return;
    wire.Field(2, guildMembers);
  }
};

/// The raid ranking of all players, and where this one stands.
struct SC_BOSSRAID_GLOBAL_RANKINGLIST {
  BossRaidErrorCode errorCode{};
  int32_t globalRank = 0;
  float rankPoint = 0;
  std::vector<BOSSRAID_GLOBAL_RANKER_INFO> rankers;

  void Fields(auto& wire) {
    wire.Field(1, errorCode);
    if (errorCode != BossRaidErrorCode::Success) return;
    wire.Field(3, globalRank);
    wire.Field(4, rankPoint);
    wire.Field(2, rankers);
  }
};

/// Pays to end a hero's rest.
struct CS_BOSSRAID_INIT_HEROTIMELIMIT {
  int32_t heroID = 0;

  void Fields(auto& wire) { wire.Field(1, heroID); }
};

/// Whether the rest was ended.
struct SC_BOSSRAID_INIT_HEROTIMELIMIT {
  BossRaidErrorCode errorCode{};

  void Fields(auto& wire) { wire.Field(1, errorCode); }
};

}  // namespace orvane::protocol
