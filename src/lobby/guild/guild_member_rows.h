/*
 * Declares the cells that make up the guild's member and applicant lists: a title, a row of column
 * headers and a row for a person. Each is both a component and a list cell, so a theme kit builds
 * its widgets through Build and the list addresses it by index through SetItem. The header and
 * person cells also take a tab type, because the same classes serve both lists. Server replies
 * come back to private handlers on the cell that deals with them.
 */
#pragma once

#include "client/net/response.h"
#include "client/theme/kit.h"
#include "engine/ui/recycling_list.h"
#include "lobby/guild/guild_events.h"

namespace orvane::protocol {
// Forward declarations are enough because the messages appear here only as arguments of Response
// in reference parameters. Code that reads a reply needs the full definitions.
struct SC_GUILD_BAN;
struct SC_GUILD_SYNC;
struct SC_GUILD_UPDATE_MEMBER;
}  // namespace orvane::protocol

namespace orvane::lobby {

using MemberTab = events::GuildMemberListRefrsh::TabType;
using MemberSortType = events::GuildMemberSortListRefresh::MemberSortType;

/// The title of the member list: how many there are of how many.
class GuildMemberCategory final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/GuildMemberCategory";

  void Build(theme::Kit& ui);
  void SetItem(int index) override;

 private:
  Ref<ui::Label> GuildMemberCategoryTitle;
};

/// The column headers of both lists, which sort the members' list or refresh the applicants'.
class GuildMemberListCategory final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/GuildMemberListCategory";

  void Build(theme::Kit& ui);
  void SetData(MemberSortType type, bool reverse);
  void SetType(MemberTab type);
  // Nothing in the headers depends on the position in the list, so the index is ignored; their
  // content arrives through SetData and SetType.
  void SetItem(int) override {}

 private:
  void OnClickGuildPointText();
  void OnClickGuildDonationText();
  void OnClickGuildMemberRefresh();
  void OnGuildSync(const Response<protocol::SC_GUILD_SYNC>& response);

  Ref<ui::Label> _point;
  Ref<ui::Label> _donation;
  Ref<ui::Label> _pointSortImage;
  Ref<ui::Label> _donationSortImage;
  Ref<Node> _rankPointTitle;
  Ref<Node> _pointButton;
  Ref<Node> _donationButton;
  // Until SetType is called, the headers count as those of the members' list, in the original
  // order and not reversed.
  MemberTab m_tabType = MemberTab::Member;
  MemberSortType m_memberSortType = MemberSortType::Origin;
  bool m_reverse = false;
};

/// A member or an applicant, with what the player's grade allows to be done to them.
class GuildMemberItem final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/GuildMemberItem";

  enum class MenuIconType { None, Sign, Menu, DetailMenuMaster, DetailMenuSubMaster };
  enum class GuildMemberSync { Master, SubMaster, SubMasterKick, Join, Ban };
  static constexpr float kDetailMenuSeconds = 5;

  void Build(theme::Kit& ui);
  // Only stores the pointer and changes no widget, as SetType only stores the tab.
  void SetData(GuildMemberDataPtr data) { m_guildMemberData = std::move(data); }
  void SetType(MemberTab type) { m_tabType = type; }
  void SetItem(int idx) override;

 private:
  void IconSetting(MenuIconType type);
  Routine ShowDetailMenu();
  void OnClickMenuIcon();
  void OnClickGuildJoin();
  void OnClickGuildBan();
  void OnClickGuildMaster();
  void OnClickGuildSubMaster();
  void OnClickSubMasterKick();
  void SendGrade(protocol::GuildGrade grade);
  void SendSync();
  void OnUpdateMember(const Response<protocol::SC_GUILD_UPDATE_MEMBER>& response);
  void OnBan(const Response<protocol::SC_GUILD_BAN>& response);
  void OnGuildSync(const Response<protocol::SC_GUILD_SYNC>& response);

  Ref<ui::Image> IconSprite;
  Ref<ui::Label> nickNameText;
  Ref<ui::Label> rankPointText;
  Ref<ui::Label> attendanceTimeText;
  Ref<ui::Label> donationPointText;
  Ref<Node> masterIcon;
  Ref<Node> subMasterIcon;
  Ref<Node> menuParentIcon;
  Ref<Node> menuIcon;
  Ref<Node> menuAddIcon;
  Ref<Node> menukickIocn;
  Ref<Node> detailMenuIcon;
  Ref<Node> detailMasterIcon;
  Ref<Node> detailSubMasterIcon;
  Ref<Node> detailKickSubMasterIcon;
  Ref<Node> detailKickIcon;
  GuildMemberDataPtr m_guildMemberData;
  MemberTab m_tabType = MemberTab::Member;
  uint64_t m_playerCode = 0;
  protocol::GuildGrade m_guildGrade = protocol::GuildGrade::MEMBER;
  bool m_myGradeMaster = false;
  bool m_submasterKick = false;
  GuildMemberSync m_memberSync = GuildMemberSync::Master;
  // A routine outlives the method that starts it, so its handle is kept in a field.
  RoutineHandle m_detailMenu;
};

/// The age of a member's last check-in, in days, hours and minutes.
std::string AttendanceAgeText(int64_t attendanceTime, int64_t now);

}  // namespace orvane::lobby
