/*
 * Keeps the player's standing in a guild in step with the server's replies and answers questions
 * about it. Replies set guildType and dailySeason here, while the guild's own data goes to
 * myGuildInfoAll. Full records and syncs end in AnnounceChange, which must come last so that
 * listeners to GuildSync find both parts up to date. The queries read the two together: guildType
 * says whether there is a guild, myGuildInfoAll what is in it. Missions and buffs stay there after
 * GuildClear, so some queries test HasGuild before they look.
 */
#include "client/account/social/user_guild.h"

#include "client/account/ranking/rank_data_manager.h"
#include "client/account/reply_lists.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/assets/client_tables.h"
#include "core/event_aggregator.h"
#include "tables/guild/guild_mission_table.h"

namespace orvane::inline client {

namespace {

const protocol::GUILD_MEMBER* FindMyEntry(std::span<const protocol::GUILD_MEMBER> members) {
  // The result points into the caller's reply, so it must not outlive it; it is null when the
  // player is not listed.
  return FindIf(members, [](const auto& member) { return UserGuildInfoAll::PlayerCodeCheck(member.playerCode); });
}

}  // namespace

bool UserGuild::ApplyLoginGuild(const protocol::SC_GUILD_INFO_ALL& reply) {
  using enum protocol::GuildState;
  // The state is stored first, and GuildClear leaves it alone, so the lobby can still tell of a
  // ban after the guild's data is gone.
  SetLoginGuildData(reply.lastState);
  if (reply.lastState == Disband || reply.lastState == Ban || reply.lastState == Reject) {
    GuildClear();
    return false;
  }
  SetMyGuildInfoData(reply);
  return true;
}

void UserGuild::SetMyGuildInfoData(const protocol::SC_GUILD_INFO_ALL& reply) {
  // Starting from NoGuild means that a player who is neither listed nor the master ends up without
  // a guild, whatever guildType held before.
  guildType = MyGuildMemberType::NoGuild;
  if (const protocol::GUILD_MEMBER* me = FindMyEntry(reply.guildmember)) {
    dailySeason = me->attendance;
    if (me->grade != protocol::GuildGrade::MASTER) ChangeGuildType(me->grade);
  }
  // The guild's own record of its master counts for more than the member's grade.
  if (UserGuildInfoAll::PlayerCodeCheck(reply.masterCode)) guildType = MyGuildMemberType::GuildMaster;
  myGuildInfoAll.ApplyProtocol(reply);
  AnnounceChange();
}

void UserGuild::ApplyProtocol(const protocol::SC_GUILD_SYNC& reply) {
  myGuildInfoAll.ApplyProtocol(reply);
  // Deletion is checked before the update, as in myGuildInfoAll, so a player named in both lists
  // keeps the grade of the update.
  if (std::ranges::any_of(Counted(reply.deleteMember, reply.deleteMemberCount), UserGuildInfoAll::PlayerCodeCheck)) {
    guildType = MyGuildMemberType::NoGuild;
  }
  if (const auto* me = FindMyEntry(Counted(reply.updateMember, reply.updateMemberCount))) ChangeGuildType(me->grade);
  AnnounceChange();
}

void UserGuild::AnnounceChange() const {
  RankDataManager::Instance().CheckGuildCachedData(myGuildInfoAll.MissionScore);
  EventAggregator::Publish(events::GuildSync{});
}

void UserGuild::ApplyProtocol(const protocol::SC_GUILD_UPDATE_MEMBER& reply) {
  myGuildInfoAll.GuildMemberJoin(reply.targetCode, reply.targetGrade);
}

void UserGuild::ApplyProtocolGuildShop(const protocol::SC_GUILDSHOP_BUY_ITEM& reply) {
  myGuildInfoAll.ApplyProtocol(reply);
  UserData().moneyData.ApplyProtocol(reply);
}

void UserGuild::ChangeGuildType(protocol::GuildGrade grade) {
  using enum MyGuildMemberType;
  // The place in the array is the grade's number: 0 gives GuildWait, 1 GuildMaster, 2 GuildMember,
  // 3 GuildSubMaster. It must follow the order of GuildGrade; a number beyond the array leaves
  // guildType as it was.
  constexpr std::array kTypeByGrade{GuildWait, GuildMaster, GuildMember, GuildSubMaster};
  guildType = ValueAt(kTypeByGrade, ToUnderlying(grade), guildType);
}

void UserGuild::GuildClear() {
  constexpr int64_t kPointsOfNoGuild = -1;
  MyAccount().guildCode = 0;
  guildType = MyGuildMemberType::NoGuild;
  myGuildInfoAll.GuildDataReset();
  GuildChatReset();
  RankDataManager::Instance().CheckGuildCachedData(kPointsOfNoGuild);
}

bool UserGuild::HasGuild() const {
  return guildType != MyGuildMemberType::NoGuild && guildType != MyGuildMemberType::GuildWait;
}

int32_t UserGuild::GuildTypeTotalCount(GuildViewType viewType) const {
  switch (viewType) {
    case GuildViewType::GuildOverViewList: return Count(userGuildRecommendList);
    case GuildViewType::GuildMemberViewList: return Count(myGuildInfoAll.GuildMembers);
    case GuildViewType::GuildWaitMemberViewList: return Count(myGuildInfoAll.guildWaitMember);
  }
  return 0;
}

std::string UserGuild::FindMemberName(uint64_t playerCode) const {
  const GuildMemberDataPtr member = myGuildInfoAll.FindGuildMember(playerCode);
  return member ? member->Nickname : "";
}

int32_t UserGuild::GuildMissionWaitCount() const {
  // Without this test a player who has left would still be told of recruiting missions that remain
  // in the list.
  if (!HasGuild()) return 0;
  return static_cast<int32_t>(std::ranges::count(myGuildInfoAll.GuildMission, protocol::GuildMissionStatus::Recruit,
                                                 &GuildMissionData::Status));
}

std::vector<std::pair<uint32_t, uint8_t>> UserGuild::MyOpenSlots() const {
  std::vector<std::pair<uint32_t, uint8_t>> slots;
  for (const GuildMissionDataPtr& mission : myGuildInfoAll.GuildMission) {
    if (mission->Status == protocol::GuildMissionStatus::Clear) continue;
    // A mission 7 in which the player holds slots 1 and 3 gives (7, 1) and (7, 3).
    for (const GuildMissionMemberData& member : mission->Members) {
      if (member.InMyData) slots.emplace_back(mission->MissionId, member.Slot);
    }
  }
  return slots;
}

int32_t UserGuild::FindMissionSlotInCount() const { return Count(MyOpenSlots()); }

bool UserGuild::FindMissionSlotInItem(uint32_t conditionId) const {
  for (const auto& [missionId, slot] : MyOpenSlots()) {
    const tables::GuildMissionSlot* row = Tables().guildMissionTable().FindGuildMissionSlot(missionId, slot);
    if (!row) return false;
    if (std::cmp_equal(row->conditionId, conditionId)) return true;
  }
  return false;
}

bool UserGuild::FindMissionIn(uint32_t missionId) const {
  // Clear missions count here too, unlike in MyOpenSlots.
  const GuildMissionDataPtr mission = FindRecord(myGuildInfoAll.GuildMission, &GuildMissionData::MissionId, missionId);
  return mission && std::ranges::any_of(mission->Members, &GuildMissionMemberData::InMyData);
}

const tables::BuffList* UserGuild::GuildBuffItem(tables::ItemInfoTable::GuildBuffType buffType) const {
  if (!HasGuild()) return nullptr;
  // If several buffs of this kind are running, the first row in the table's order wins.
  return FirstOrDefault(Tables().iteminfoTable().FindGuildBuffList(buffType), [&](const tables::BuffList* buff) {
    return myGuildInfoAll.FindGuildBuff(buff->id).has_value();
  });
}

}  // namespace orvane::inline client
