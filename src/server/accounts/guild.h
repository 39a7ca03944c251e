#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orvane::server {

/// A raider who has left the guild during the league's season, with the points that the season's places still count.
struct FormerRaider {
  uint64_t playerCode = 0;
  int32_t raidPoints = 0;

  bool operator==(const FormerRaider&) const = default;
};

/// A member of a guild, or a player who has asked to become one (grade 0). Days count from the epoch in UTC.
struct GuildMember {
  uint64_t playerCode = 0;
  std::string nickname;
  uint32_t country = 0;
  uint32_t leaderId = 0;
  int32_t rankPoints = 0;     ///< Of an applicant, as the applicant had them.
  int32_t missionPoints = 0;  ///< What the member's missions have brought the guild.
  int32_t raidPoints = 0;     ///< The member's boss raid ranking points.
  uint8_t grade = 0;          ///< A `protocol::GuildGrade`.
  int32_t attendanceDay = 0;  ///< 0 never.
  int64_t attendanceTime = 0;
  int32_t donationDay = 0;
  int32_t donationPoint = 0;
  int64_t joinedAt = 0;
  bool isComputer = false;
  uint64_t chatRead = 0;  ///< The first chat line that the member has not been sent.
  uint8_t news = 0;       ///< A `protocol::GuildState` to be told once.
  int64_t lastSeen = 0;   ///< UTC ticks of the member's last request to the guild.
  /// Mission rewards by item id, paid to the member's account at its next look at the guild.
  std::map<uint32_t, int32_t> rewardsDue;

  bool operator==(const GuildMember&) const = default;
};

/// A slot of a mission that a member has taken, counted from 0.
struct MissionSlot {
  uint64_t playerCode = 0;
  uint8_t slot = 0;

  bool operator==(const MissionSlot&) const = default;
};

/// One mission of the guild's office.
struct GuildMission {
  uint32_t missionId = 0;
  uint8_t status = 0;   ///< A `protocol::GuildMissionStatus`.
  int64_t endTick = 0;  ///< When a full mission is done.
  std::vector<MissionSlot> slots;

  bool operator==(const GuildMission&) const = default;
};

/// A guild buff that runs from `startTime` to `endTime`.
struct GuildBuff {
  uint32_t buffId = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;

  bool operator==(const GuildBuff&) const = default;
};

/// One line of the guild chat, numbered from 1 in the order it was said.
struct ChatLine {
  uint64_t number = 0;
  int64_t tick = 0;
  uint64_t playerCode = 0;
  std::string nickname;
  std::string message;
  uint8_t type = 0;  ///< A `protocol::ChatType`.
  std::vector<std::string> parameters;

  bool operator==(const ChatLine&) const = default;
};

/// The guild's boss of the raid. Between two bosses `bossId` is 0 and `regenAt` says when the next comes.
struct GuildRaidBoss {
  uint32_t bossId = 0;
  int32_t hp = 0;
  int64_t regenAt = 0;  ///< UTC ticks; 0 before the first boss.
  int32_t fallen = 0;   ///< Bosses killed, which chooses the next.

  bool operator==(const GuildRaidBoss&) const = default;
};

/// All that the server keeps of a guild. Times are UTC ticks.
struct Guild {
  uint64_t code = 0;
  std::string name;
  uint32_t emblem = 0;
  std::string notice;
  std::string url;
  uint8_t permission = 0;  ///< 1 takes in whoever asks; 0 lets the leaders decide.
  uint8_t condLevel = 0;
  uint32_t condLeague = 0;
  uint8_t maxMembers = 0;
  int64_t coin = 0;
  int64_t missionScore = 0;
  uint8_t missionLevel = 1;
  int32_t renewals = 0;  ///< Of the mission list on `renewalDay`.
  int32_t renewalDay = 0;
  std::vector<uint32_t> emblems;  ///< Bought ones.
  std::vector<GuildMember> members;
  /// Players who have left, been expelled or refused, or whose guild has closed, until they have been told.
  std::map<uint64_t, uint8_t> farewells;
  /// The latest who have gone, so that the members' lists can drop them.
  std::vector<uint64_t> departed;
  std::vector<GuildMission> missions;
  std::vector<GuildBuff> buffs;
  std::vector<uint32_t> buffOffers;  ///< Shop ids of the random buffs of the day.
  int32_t buffOffersDay = 0;
  std::vector<ChatLine> chat;
  uint64_t nextLine = 1;
  bool isClosed = false;  ///< Disbanded; kept only while `farewells` still has someone to tell.
  GuildRaidBoss raidBoss;
  int32_t raidSeason = 0;  ///< The season of the guild boss league that the members' raid points count for; 0 for none.
  std::vector<FormerRaider> formerRaiders;  ///< Of `raidSeason`.

  bool operator==(const Guild&) const = default;
};

}  // namespace orvane::server
