/*
 * Declares a modal window that shows one guild's public data, and the list row that shows one of
 * its members. DoModal takes nothing but a guild code; the data to show arrives in a server reply
 * through OnProfile. The dialog keeps one GuildProfileData, which outside code can read but not
 * change through profile(), and each row is a ListCell that is told by index what to show.
 */
#pragma once

#include <string>
#include <vector>

#include "client/account/social/user_guild_info_all.h"
#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "engine/ui/recycling_list.h"

namespace orvane::protocol {
// Declarations are enough here because the handlers take their Response by const reference; a
// source file that reads a reply's fields needs the full types.
struct SC_GUILD_INFO_ALL;
struct SC_GUILD_JOIN;
struct NoFields;
}  // namespace orvane::protocol

namespace orvane::lobby {

/// One member of a guild's public profile.
class GuildProfileMemberItem final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/GuildProfileMemberItem";

  void Build(theme::Kit& ui);
  void SetItem(int itemIndex) override;
  void OnClickProfileIcon();

 private:
  uint64_t m_playerCode = 0;
  Ref<ui::Image> _profileIcon;
  Ref<ui::Image> _flag;
  Ref<Node> _master;
  Ref<Node> _subMaster;
  Ref<ui::Label> _name;
  Ref<ui::Label> _rankPoint;
  Ref<ui::Label> _onlineText;
};

/// The public profile of any guild, read afresh from the server, with a button to apply, join or withdraw.
class GuildProfileDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/GuildProfileDialog";

  /// What the profile shows of the guild.
  struct GuildProfileData {
    uint64_t GuildCode = 0;
    std::string GuildName;
    uint32_t Emblem = 0;
    int32_t Rank = 0;
    int64_t GuildCoin = 0;
    int64_t MissionPoint = 0;
    std::string Notice;
    int32_t Permission = 0;
    int32_t LevelCondition = 0;
    uint32_t LeagueCondition = 0;
    int32_t MaxMemberCount = 0;
    std::vector<GuildMemberDataPtr> GuildMemberDatas;
  };

  static GuildProfileDialog* DoModal(uint64_t guildCode);
  void Build(theme::Kit& ui);
  void OnClickJoin();
  // Refers to the dialog's own copy, so the reference must not outlive the dialog, and it shows
  // whatever a later reply writes there.
  const GuildProfileData& profile() const { return _guildProfileData; }
  /// Shows the guild of the reply, or closes when there is none.
  void OnProfile(const Response<protocol::SC_GUILD_INFO_ALL>& response);

 private:
  void RequestGuildProfile(uint64_t guildCode);
  void OnShow() override;
  void OnCreated() override;
  void OnDestroyed() override;
  void UpdateProfile();
  void UpdateJoinButton();
  void UpdateMemebers();
  void OnJoined(const Response<protocol::SC_GUILD_JOIN>& response);
  // Takes the same reply type as OnProfile, so the compiler will not notice if one is bound where
  // the other is meant.
  void OnGuildRecord(const Response<protocol::SC_GUILD_INFO_ALL>& response);
  void OnCancelled(const Response<protocol::NoFields>& response);

  Ref<ui::Image> _emblem;
  Ref<Node> _topGuildFx;
  Ref<ui::Label> _rank;
  Ref<ui::Label> _name;
  Ref<Node> _topGuildTextFx;
  Color _defaultGuildNameColor;
  Ref<ui::Label> _totalPoint;
  Ref<ui::Label> _coin;
  Ref<ui::Label> _notice;
  Ref<ui::Label> _joinCondition;
  Ref<Node> _joinButton;
  Ref<ui::Label> _joinButtonText;
  Ref<ui::Label> _memberCount;
  Ref<ui::RecyclingList> _memberList;
  GuildProfileData _guildProfileData;
};

}  // namespace orvane::lobby
