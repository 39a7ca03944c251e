/*
 * Holds the guild's record and folds server replies into it. A full record clears the guild, then
 * refills it through ApplySnapshot and PutMember; a sync replaces the snapshot part but changes
 * only the members it names; smaller replies touch single fields, missions or buffs. GuildMembers
 * and PrivateGuildMembers share the same row objects in two orders, so a row edited in place shows
 * in both, while a new member reaches the second list only through GuildMemberSort. Buff look-ups
 * go through FindRunningBuff and hand out copies.
 */
#include "client/account/social/user_guild_info_all.h"

#include <tuple>

#include "client/account/reply_lists.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "tables/guild/guild_info_table.h"
#include "tables/guild/guild_mission_table.h"

namespace orvane::inline client {

namespace {

using GuildBuffFunction = tables::ItemInfoTable::FunctionType;

GuildMemberDataPtr FindMemberIn(const std::vector<GuildMemberDataPtr>& members, uint64_t playerCode) {
  return FindRecord(members, &GuildMemberData::PlayerCode, playerCode);
}

void RemoveMemberFrom(std::vector<GuildMemberDataPtr>& members, uint64_t playerCode) {
  // A code that is not in the list gives a null pointer, which this class never puts in a list, so
  // nothing is removed.
  RemoveFirst(members, FindMemberIn(members, playerCode));
}

std::optional<GuildBuffItem> FindRunningBuff(const std::vector<GuildBuffItem>& buffs, auto test) {
  // IsRunning comes first, so the table row is dereferenced only for a running buff. The first
  // match in list order wins, and the copy stays valid when a later reply rebuilds the list.
  return CopyOf(FindIf(buffs, [&](const GuildBuffItem& buff) { return buff.IsRunning() && test(*buff.BuffList); }));
}

bool ShortensMissions(const tables::BuffList& buff) {
  return buff.functionType == GuildBuffFunction::GuildMissionTime ||
         buff.functionType == GuildBuffFunction::GuildMissionTimePercent;
}

}  // namespace

GuildMemberData GuildMemberData::From(const protocol::GUILD_MEMBER& member) {
  return {
      .Nickname = member.nickname,
      .PlayerCode = member.playerCode,
      .Country = member.country,
      .LeaderId = member.leaderId,
      .Score = member.score,
      .ConnStat = member.connStat,
      .Grade = member.grade,
      .Attendance = member.attendance,
      .AttendanceTime = member.attendanceTime,
      .Donation = member.donation,
      .DonationPoint = member.donationPoint,
  };
}

void GuildMissionData::ApplyData(const protocol::GUILD_MISSION& mission) {
  MissionId = mission.missionId;
  Status = mission.status;
  EndTick = mission.endTick;
  MemberCount = mission.memberCount;
  // UpdateGuildMission calls this on a mission already filled, so the old slots must go first.
  // InMyData is worked out here once, which means the account's playerCode has to be set before
  // missions arrive.
  Members.clear();
  for (const auto& [playerCode, slot] : mission.members)
    Members.push_back({playerCode, slot, UserGuildInfoAll::PlayerCodeCheck(playerCode)});
}

void UserGuildInfoAll::GuildDataReset() {
  guildCode = 0;
  guildName.clear();
  masterCode = 0;
  emblem = 0;
  Notice.clear();
  Url.clear();
  permission = 0;
  condLevel = 0;
  condLeague = 0;
  maxMemberCount = 0;
  memberCount = 0;
  dailySeason = 0;
  dailyResetTime = 0;
  point = 0;
  rank = 0;
  CanDonation = false;
  guildEmblemBuyList.clear();
  GuildMembers.clear();
  guildWaitMember.clear();
}

void UserGuildInfoAll::ApplyProtocol(const protocol::SC_GUILD_INFO_ALL& reply) {
  // The steps below only add or overwrite members, applicants and emblems. Without the reset,
  // someone missing from the new record would stay listed.
  GuildDataReset();
  ApplySnapshot(reply);
  for (const protocol::GUILD_MEMBER& member : Counted(reply.guildmember, reply.totalListCount)) PutMember(member);
  GuildMemberSort();
}

void UserGuildInfoAll::ApplyProtocol(const protocol::SC_GUILD_SYNC& reply) {
  ApplySnapshot(reply);
  // Removals come before updates, so a player named in both lists ends up present with the new
  // data. Members named in neither are left as they were.
  for (const int64_t playerCode : Counted(reply.deleteMember, reply.deleteMemberCount)) GuildMemberBan(playerCode);
  for (const protocol::GUILD_MEMBER& member : Counted(reply.updateMember, reply.updateMemberCount)) PutMember(member);
  GuildMemberSort();
}

void UserGuildInfoAll::ApplySnapshot(const protocol::GuildSnapshot& guild) {
  guildCode = guild.guildCode;
  guildName = guild.guildName;
  masterCode = guild.masterCode;
  emblem = guild.emblem;
  Notice = guild.notice;
  Url = guild.url;
  permission = guild.permission;
  condLevel = guild.condLevel;
  condLeague = guild.condLeague;
  maxMemberCount = guild.maxMemberCount;
  memberCount = guild.memberCount;
  dailySeason = guild.dailySeason;
  dailyResetTime = guild.dailyResetTime;
  point = guild.point;
  rank = guild.rank;
  MissionScore = guild.missionScore;
  MissionLevel = guild.missionLevel;
  MissionResetCount = guild.missionReset;
  RequireChangeMaster = guild.requireChangeMaster;
  CanDonation = guild.canDonate;

  GuildBuffList.clear();
  for (const protocol::BUFF_INFO& buff : guild.buffList) GuildBuffList.push_back(GuildBuffItem::From(buff));
  for (const int32_t emblemId : Counted(guild.emblemList, guild.emblemCount)) AddEmblem(emblemId);
  SetMissions(guild.guildMission);
  // This must follow the assignment of rank above, because the fixed buffs are looked up by the
  // guild's new rank.
  SetBuffShop(guild.buffShopList);
}

void UserGuildInfoAll::SetMissions(const std::vector<protocol::GUILD_MISSION>& missions) {
  GuildMission.clear();
  for (const protocol::GUILD_MISSION& mission : missions)
    GuildMission.emplace_back(std::make_shared<GuildMissionData>())->ApplyData(mission);
  MissionCount = static_cast<uint8_t>(GuildMission.size());
}

void UserGuildInfoAll::SetBuffShop(const std::vector<uint32_t>& buffIds) {
  GuildBuffShopList = buffIds;
  const tables::GuildBuffInfo* ofRank = Tables().guildInfoTable().FindGuildBuffItem(rank);
  // With no row for the rank the list stays as sent. Otherwise a shop of 11, 12 and 13 with 12 in
  // the fixed group becomes 11 and 13.
  if (!ofRank) return;
  for (const tables::GuildBuffGroup* fixed : Tables().guildInfoTable().FindGuildBuffGroupList(ofRank->fixGroup)) {
    std::erase(GuildBuffShopList, fixed->buffId);
  }
}

void UserGuildInfoAll::AddEmblem(uint32_t emblemId) {
  // An id of 0 adds nothing. The duplicate test is needed because a sync sends the emblems again
  // without the list having been cleared.
  if (emblemId != 0 && !Contains(guildEmblemBuyList, emblemId)) guildEmblemBuyList.push_back(emblemId);
}

void UserGuildInfoAll::ApplyProtocol(const protocol::SC_GUILD_RESET_MISSION& reply) {
  MissionResetCount = reply.dailyResetCount;
  // This reply carries the cost and not the new balance: 500 points with a usePoint of 100 leave
  // 400. Applying the same reply twice would charge twice.
  point -= reply.usePoint;
  SetMissions(reply.guildMission);
}

void UserGuildInfoAll::ApplyProtocol(const protocol::SC_GUILD_CLEAR_MISSION& reply) {
  // The score here is an increase, whereas the reply for giving up a mission carries the new
  // total.
  MissionScore += reply.addScore;
  UpdateGuildMission(reply.updatedMission);
}

void UserGuildInfoAll::ApplyProtocol(const protocol::SC_GUILD_GIVEUP_MISSION& reply) {
  point = reply.point;
  MissionScore = reply.missionScore;
  UpdateGuildMission(reply.updatedMission);
}

void UserGuildInfoAll::ApplyProtocol(const protocol::SC_GUILDSHOP_BUY_ITEM& reply) {
  point = reply.guildPoint;
  guildName = reply.guildName;
  maxMemberCount = reply.maxMemberCount;
  MissionLevel = reply.missionLevel;
  AddEmblem(reply.addEmblem);
}

void UserGuildInfoAll::ApplyProtocol(const protocol::SC_GUILDSHOP_BUY_BUFFPACK& reply) {
  // Ended buffs are dropped before the bought ones go in, so a pack only joins or replaces buffs
  // that still have time left.
  std::erase_if(GuildBuffList, [](const GuildBuffItem& buff) { return IsTimeCoolEnded(buff.EndTime); });
  for (const protocol::BUFF_INFO& buff : reply.addBuffList) AddGuildBuffList(buff);
  point = reply.guildPoint;
}

// Puts a player in the list that fits the grade. Removing the code from the other list first keeps
// a player from being in both: an applicant who returns with a member's grade leaves
// guildWaitMember and gets a row in GuildMembers. A row already in the right list is overwritten
// through its pointer, so PrivateGuildMembers sees the new data too. The order is not restored
// here; callers sort once after their last member.
void UserGuildInfoAll::PutMember(const protocol::GUILD_MEMBER& member) {
  const bool isWaiting = member.grade == protocol::GuildGrade::PENDING;
  RemoveMemberFrom(isWaiting ? GuildMembers : guildWaitMember, member.playerCode);
  std::vector<GuildMemberDataPtr>& list = isWaiting ? guildWaitMember : GuildMembers;
  GuildMemberDataPtr row = FindMemberIn(list, member.playerCode);
  if (!row) row = list.emplace_back(std::make_shared<GuildMemberData>());
  *row = GuildMemberData::From(member);
}

GuildMemberDataPtr UserGuildInfoAll::FindGuildMember(uint64_t playerCode) const {
  return FindMemberIn(GuildMembers, playerCode);
}

// Overwrites the row in place and ignores a code that is not a member's. It neither sorts nor
// moves the row to the waiting list, so a caller that needs the new order must call
// GuildMemberSort.
void UserGuildInfoAll::UpdateMember(const protocol::GUILD_MEMBER& member) {
  if (const GuildMemberDataPtr row = FindGuildMember(member.playerCode)) *row = GuildMemberData::From(member);
}

void UserGuildInfoAll::GuildMemberJoin(uint64_t playerCode, protocol::GuildGrade grade) {
  // The local pointer keeps the row alive while it is taken out of the waiting list, so the same
  // object can move to GuildMembers. A code found in neither list changes no row.
  if (const GuildMemberDataPtr waiting = FindMemberIn(guildWaitMember, playerCode)) {
    GuildWaitMemberBan(playerCode);
    GuildMembers.push_back(waiting);
  }
  if (const GuildMemberDataPtr member = FindGuildMember(playerCode)) member->Grade = grade;
  GuildMemberSort();
}

void UserGuildInfoAll::GuildMemberBan(uint64_t playerCode) {
  RemoveMemberFrom(GuildMembers, playerCode);
  RemoveMemberFrom(PrivateGuildMembers, playerCode);
  GuildWaitMemberBan(playerCode);
}

void UserGuildInfoAll::GuildWaitMemberBan(uint64_t playerCode) { RemoveMemberFrom(guildWaitMember, playerCode); }

void UserGuildInfoAll::GuildMemberSort() {
  // Sorting by code first gives both rankings the same starting order, whatever order the members
  // arrived in.
  StableSortBy(GuildMembers, &GuildMemberData::PlayerCode);
  // This copies the pointers, not the rows.
  PrivateGuildMembers = GuildMembers;
  SortHighestFirst(GuildMembers, [](const GuildMemberDataPtr& member) {
    // The tuple is compared from left to right and true counts as higher. The player thus leads
    // with a score of 10 even over a master with 900; among plain members Logon comes before Play,
    // Play before the other states, and the score decides only between equals.
    return std::tuple(PlayerCodeCheck(member->PlayerCode), member->Grade == protocol::GuildGrade::MASTER,
                      member->Grade == protocol::GuildGrade::SUBMASTER,
                      member->ConnStat == protocol::PlayerStatus::Logon,
                      member->ConnStat == protocol::PlayerStatus::Play, member->Score);
  });
  SortHighestFirst(PrivateGuildMembers,
                   [](const auto& member) { return std::pair(member->AttendanceTime, member->Score); });
}

bool UserGuildInfoAll::PlayerCodeCheck(uint64_t playerCode) { return playerCode == MyAccount().playerCode; }

bool UserGuildInfoAll::GuildSubMasterFind(uint64_t playerCode) const {
  const GuildMemberDataPtr member = FindGuildMember(playerCode);
  return member && member->Grade == protocol::GuildGrade::SUBMASTER;
}

int32_t UserGuildInfoAll::GuildSubMasterCount() const {
  return static_cast<int32_t>(
      std::ranges::count(GuildMembers, protocol::GuildGrade::SUBMASTER, &GuildMemberData::Grade));
}

void UserGuildInfoAll::UpdateGuildMission(const protocol::GUILD_MISSION& mission) {
  // A mission that is not held is ignored. One that is keeps its object and its place in the list,
  // so pointers to it show the update.
  if (const GuildMissionDataPtr held = FindRecord(GuildMission, &GuildMissionData::MissionId, mission.missionId))
    held->ApplyData(mission);
}

void UserGuildInfoAll::AddGuildBuffList(const protocol::BUFF_INFO& buff) {
  if (buff.buffId == 0) return;
  // A buff bought again replaces its entry. A second entry with the same id would be hidden behind
  // the older one, since look-ups take the first match.
  GuildBuffItem* held = FindIf(GuildBuffList, [&](const GuildBuffItem& each) { return each.BuffID == buff.buffId; });
  if (!held) held = &GuildBuffList.emplace_back();
  *held = GuildBuffItem::From(buff);
}

std::optional<GuildBuffItem> UserGuildInfoAll::FindGuildBuff(uint32_t buffId) const {
  return FindRunningBuff(GuildBuffList, [&](const tables::BuffList& buff) { return buff.id == buffId; });
}

std::optional<GuildBuffItem> UserGuildInfoAll::FindGuildBuffByFunction(GuildBuffFunction functionType) const {
  return FindRunningBuff(GuildBuffList,
                         [&](const tables::BuffList& buff) { return buff.functionType == functionType; });
}

bool UserGuildInfoAll::HasGuildBuff() const {
  // Three kinds count: automatic refresh and the two that shorten missions. Other running buffs do
  // not.
  return FindGuildBuffByFunction(GuildBuffFunction::GuildMissionAutoRefresh) ||
         FindRunningBuff(GuildBuffList, ShortensMissions);
}

std::optional<GuildBuffItem> UserGuildInfoAll::GetMissionTimeBuff(uint32_t groupID) const {
  return FindRunningBuff(GuildBuffList, [&](const tables::BuffList& buff) {
    // Both ends of the range belong to it: a buff from 2 to 4 covers groups 2, 3 and 4.
    return ShortensMissions(buff) && buff.conditionMin <= groupID && groupID <= buff.conditionMax;
  });
}

// Applies one buff at most, the first that GetMissionTimeBuff finds. For a mission of 3600, a
// percent buff of 10 takes off 360 and leaves 3240, while a flat buff of 600 leaves 3000. The
// multiplication has to come before the division, as a whole-number value below 100 divided by 100
// would be 0.
int32_t UserGuildInfoAll::GetBuffApplyMissionTime(const tables::GuildMissionGroup& mission) const {
  const std::optional<GuildBuffItem> buff = GetMissionTimeBuff(mission.groupId);
  if (!buff) return mission.completeTime;
  const int32_t value = buff->BuffList->effectValue;
  const bool isPercent = buff->BuffList->functionType == GuildBuffFunction::GuildMissionTimePercent;
  return mission.completeTime - (isPercent ? mission.completeTime * value / 100 : value);
}

}  // namespace orvane::inline client
