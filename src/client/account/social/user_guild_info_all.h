#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/account/events/event_records.h"
#include "protocol/records/guild.h"
#include "protocol/records/guild_activity.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::tables {
struct GuildMissionGroup;
}  // namespace orvane::tables

namespace orvane::inline client {

/// A member of the guild, or a player who asks to become one.
struct GuildMemberData {
  std::string Nickname;
  uint64_t PlayerCode = 0;
  uint32_t Country = 0;
  uint32_t LeaderId = 0;  // The profile icon.
  int32_t Score = 0;
  protocol::PlayerStatus ConnStat{};
  protocol::GuildGrade Grade{};
  int32_t Attendance = 0;  // The day of the last check-in.
  int64_t AttendanceTime = 0;
  bool Donation = false;  // Has donated today.
  int32_t DonationPoint = 0;

  static GuildMemberData From(const protocol::GUILD_MEMBER& member);
};
using GuildMemberDataPtr = std::shared_ptr<GuildMemberData>;

/// A slot of a mission that a member has taken.
struct GuildMissionMemberData {
  uint64_t PlayerCode = 0;
  uint8_t Slot = 0;
  bool InMyData = false;  // The member is the player.
};

/// One mission of the guild.
struct GuildMissionData {
  uint32_t MissionId = 0;
  protocol::GuildMissionStatus Status{};
  int64_t EndTick = 0;
  uint8_t MemberCount = 0;
  std::vector<GuildMissionMemberData> Members;

  void ApplyData(const protocol::GUILD_MISSION& mission);
};
using GuildMissionDataPtr = std::shared_ptr<GuildMissionData>;

using GuildBuffItem = EventInfoBuffList;

/// All that is known about the player's guild.
class UserGuildInfoAll {
 public:
  uint64_t guildCode = 0;
  std::string guildName;
  uint64_t masterCode = 0;
  uint32_t emblem = 0;
  std::string Notice;
  std::string Url;
  // Who may join.
  uint8_t permission = 0;
  uint8_t condLevel = 0;
  uint32_t condLeague = 0;
  uint8_t maxMemberCount = 0;
  uint8_t memberCount = 0;
  int32_t dailySeason = 0;
  int64_t dailyResetTime = 0;
  int64_t point = 0;  // The guild's coins.
  int32_t rank = 0;
  uint8_t MissionCount = 0;
  int64_t MissionScore = 0;
  uint8_t MissionLevel = 0;
  int32_t MissionResetCount = 0;
  bool RequireChangeMaster = false;
  bool CanDonation = false;
  std::vector<GuildBuffItem> GuildBuffList;
  std::vector<uint32_t> GuildBuffShopList;  // The buffs on sale, less those that the rank always offers.
  std::vector<uint32_t> guildEmblemBuyList;
  std::vector<GuildMissionDataPtr> GuildMission;
  std::vector<GuildMemberDataPtr> GuildMembers;         // The player, the leaders, then who is online.
  std::vector<GuildMemberDataPtr> PrivateGuildMembers;  // The same members, latest check-in first.
  std::vector<GuildMemberDataPtr> guildWaitMember;

  void ApplyProtocol(const protocol::SC_GUILD_INFO_ALL& reply);
  void ApplyProtocol(const protocol::SC_GUILD_SYNC& reply);
  void ApplyProtocol(const protocol::SC_GUILD_RESET_MISSION& reply);
  void ApplyProtocol(const protocol::SC_GUILD_JOIN_MISSION& reply) { UpdateGuildMission(reply.updatedMission); }
  void ApplyProtocol(const protocol::SC_GUILD_CLEAR_MISSION& reply);
  void ApplyProtocol(const protocol::SC_GUILD_GIVEUP_MISSION& reply);
  void ApplyProtocol(const protocol::SC_GUILDSHOP_BUY_ITEM& reply);
  void ApplyProtocol(const protocol::SC_GUILDSHOP_BUY_BUFFPACK& reply);
  /// Forgets the guild itself. The missions, the buffs, the buff shop and the members by check-in stay until the next
  /// full record, for the screens that are still showing them.
  void GuildDataReset();

  // Members.

  /// Null for a player who only asks to join.
  GuildMemberDataPtr FindGuildMember(uint64_t playerCode) const;
  void UpdateMember(const protocol::GUILD_MEMBER& member);
  /// Changes a member's grade, or takes in a player who asked to join.
  void GuildMemberJoin(uint64_t playerCode, protocol::GuildGrade grade);
  void GuildMemberBan(uint64_t playerCode);
  void GuildWaitMemberBan(uint64_t playerCode);
  void GuildMemberSort();
  /// Whether it is the player's own code.
  static bool PlayerCodeCheck(uint64_t playerCode);

  bool GuildSubMasterFind(uint64_t playerCode) const;
  int32_t GuildSubMasterCount() const;

  // Missions and buffs. The look-ups see only running buffs.

  void UpdateGuildMission(const protocol::GUILD_MISSION& mission);
  void AddGuildBuffList(const protocol::BUFF_INFO& buff);
  std::optional<GuildBuffItem> FindGuildBuff(uint32_t buffId) const;
  std::optional<GuildBuffItem> FindGuildBuffByFunction(tables::ItemInfoTable::FunctionType functionType) const;
  /// Whether a buff helps with the missions.
  bool HasGuildBuff() const;
  std::optional<GuildBuffItem> GetMissionTimeBuff(uint32_t groupID) const;
  /// The seconds that a mission takes with the guild's buffs.
  int32_t GetBuffApplyMissionTime(const tables::GuildMissionGroup& mission) const;

 private:
  void ApplySnapshot(const protocol::GuildSnapshot& guild);
  void SetMissions(const std::vector<protocol::GUILD_MISSION>& missions);
  void SetBuffShop(const std::vector<uint32_t>& buffIds);
  void AddEmblem(uint32_t emblemId);
  void PutMember(const protocol::GUILD_MEMBER& member);
};

}  // namespace orvane::inline client
