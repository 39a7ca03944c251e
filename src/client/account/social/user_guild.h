#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/account/social/user_guild_chat.h"
#include "client/account/social/user_guild_info_all.h"
#include "core/enum.h"

namespace orvane::inline client {

/// A guild that is offered for joining.
using UserGuildRecommend = protocol::GUILD_INFO;

/// The player's guild and standing in it, and the guilds that could be joined.
class UserGuild {
 public:
  ORVANE_NESTED_ENUM(MyGuildMemberType, int32_t, NoGuild, GuildMember, GuildMaster, GuildSubMaster, GuildWait);
  ORVANE_NESTED_ENUM(GuildViewType, int32_t, GuildOverViewList, GuildMemberViewList, GuildWaitMemberViewList);

  UserGuildInfoAll myGuildInfoAll;
  std::vector<UserGuildRecommend> userGuildRecommendList;
  UserGuildChat userGuildChat;
  MyGuildMemberType guildType = MyGuildMemberType::NoGuild;
  int32_t dailySeason = 0;  // The day of the player's last check-in.
  /// What happened to the membership while the player was away, until the lobby has said so.
  protocol::GuildState guildLoginState = protocol::GuildState::None;
  bool EventModeOpenCheck = false;  // The chat holds a party invitation.

  /// Takes the guild of a log-in, and answers false when the player no longer belongs to it.
  bool ApplyLoginGuild(const protocol::SC_GUILD_INFO_ALL& reply);
  void SetLoginGuildData(protocol::GuildState state) { guildLoginState = state; }
  void SetMyGuildInfoData(const protocol::SC_GUILD_INFO_ALL& reply);
  void ApplyProtocol(const protocol::SC_GUILD_SYNC& reply);
  void ApplyProtocol(const protocol::SC_GUILD_LIST& reply) { userGuildRecommendList = reply.guildList; }
  void ApplyProtocol(const protocol::SC_GUILD_BAN& reply) { myGuildInfoAll.GuildMemberBan(reply.targetCode); }
  void ApplyProtocol(const protocol::SC_GUILD_UPDATE_MEMBER& reply);
  void ApplyProtocol(const protocol::SC_GUILD_RESET_MISSION& reply) { myGuildInfoAll.ApplyProtocol(reply); }
  void ApplyProtocol(const protocol::SC_CHAT_SYNC& reply) { userGuildChat.ApplyProtocol(reply); }
  void ApplyWholeChat(const protocol::SC_CHAT_SYNC& reply) { userGuildChat.ApplyWholeChat(reply); }
  /// Also takes the player's money. A bought buff is for the screen to add.
  void ApplyProtocolGuildShop(const protocol::SC_GUILDSHOP_BUY_ITEM& reply);
  void ChangeGuildType(protocol::GuildGrade grade);
  void GuildChatReset() { userGuildChat.GuildChatReset(); }
  /// The player has left the guild.
  void GuildClear();

  /// Waiting to be accepted does not count; the four below are then 0 or empty.
  bool HasGuild() const;
  uint64_t HasGuildCode() const { return HasGuild() ? myGuildInfoAll.guildCode : 0; }
  int32_t HasGuildRank() const { return HasGuild() ? myGuildInfoAll.rank : 0; }
  std::string HasGuildName() const { return HasGuild() ? myGuildInfoAll.guildName : ""; }
  uint32_t GuildEmblem() const { return HasGuild() ? myGuildInfoAll.emblem : 0; }

  int32_t GuildTypeTotalCount(GuildViewType viewType) const;
  /// Empty for one who is no member.
  std::string FindMemberName(uint64_t playerCode) const;
  /// The missions that are still recruiting.
  int32_t GuildMissionWaitCount() const;
  /// The slots that the player holds in missions that are not closed.
  int32_t FindMissionSlotInCount() const;
  /// Whether the player has sent that hero on such a mission.
  bool FindMissionSlotInItem(uint32_t conditionId) const;
  bool FindMissionIn(uint32_t missionId) const;
  /// The row of a running guild buff of that kind, or null.
  const tables::BuffList* GuildBuffItem(tables::ItemInfoTable::GuildBuffType buffType) const;

 private:
  void AnnounceChange() const;
  /// The player's slots in the missions that are not closed, each as the mission's id and the slot.
  std::vector<std::pair<uint32_t, uint8_t>> MyOpenSlots() const;
};

}  // namespace orvane::inline client
