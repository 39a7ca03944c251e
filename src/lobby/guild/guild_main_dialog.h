/*
 * Declares the guild's main window with two of its parts, the strip of running buff packs and the
 * member row for a recycling list. A caller opens the window through DoModal, with or without
 * naming a menu, and the OnClick methods take the player's presses. Replies from the server come
 * in as typed Response objects, with separate handlers for the sync, attendance, donation and chat
 * messages. The strip and the window each declare a routine and keep a handle for one, so a change
 * to opening or closing has to keep both in mind.
 */
#pragma once

#include <vector>

#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "engine/ui/recycling_list.h"
#include "lobby/guild/guild_common.h"
#include "lobby/guild/guild_events.h"
#include "lobby/guild/raid_page.h"

namespace orvane::protocol {
// Incomplete types are enough here, because these are named only inside references to Response. A
// source that reads the fields of a reply must include the full protocol definitions.
struct SC_GUILD_SYNC;
struct SC_GUILD_ATTENDANCE;
struct SC_GUILD_DONATION;
struct SC_CHAT_SYNC;
struct SC_GUILD_JOIN_MISSION;
struct SC_GUILD_CLEAR_MISSION;
struct SC_GUILD_RESET_MISSION;
struct SC_GUILD_GIVEUP_MISSION;
}  // namespace orvane::protocol

namespace orvane::lobby {

// Held below only through Ref, so their headers are needed just where their members are called.
class GuildEvent;
class GuildOffice;
class GuildShop;

/// The strip of the guild's running buff packs, with the time that the first has left.
class GuildMainBuffPack final : public Component {
 public:
  static constexpr int kIcons = 4;

  void Build(theme::Kit& ui);
  void GuildBuffPackListInitialized();

 private:
  struct BuffPackIcon {
    Ref<Node> BuffOn;
    Ref<Node> BuffLock;
    Ref<ui::Image> BuffImage;
    /// Behind the picture, in the buff's colour.
    Ref<Node> BuffGlow;
  };

  void DrawIcons();
  // Written as a routine so that it can wait between updates without blocking; its handle has to
  // be kept for as long as somebody may need to stop it.
  Routine BuffTime();

  Ref<Node> BuffPackHeaderActive;
  Ref<Node> BuffPackTimeActive;
  Ref<ui::Label> BuffPackTime;
  Ref<ui::Label> GuildCoinText;
  std::vector<BuffPackIcon> BuffPackIconList;
  RoutineHandle m_buffTimeCoroutine;
  int64_t m_guildBuffTime = 0;
};

/// One member on the guild window's main page.
class GuildMainMemberItem final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/GuildMainMemberItem";

  void Build(theme::Kit& ui);
  // A recycling list gives the same cell a new index as it scrolls, so every call has to overwrite
  // what the previous member left behind, hidden markers included.
  void SetItem(int itemIndex) override;
  void OnClickGuildMemberInfo();

 private:
  Ref<ui::Image> IconImage;
  Ref<ui::Image> _flag;
  Ref<ui::Label> nameText;
  Ref<ui::Label> onlineText;
  Ref<ui::Image> onlineTextDot;
  Ref<ui::Label> RankPointText;
  Ref<Node> GuildMasterActive;
  Ref<Node> GuildSubmasterActive;
  Ref<Node> IconEffectActive;
  Ref<Node> GuildDonationActive;
  // 0 as long as no member's code has been stored.
  uint64_t m_playerCode = 0;
};

/// The window that a guild member works in: the guild's card, the day's check-in and donation, who is online, the
/// running buff packs, and the menus of the raid, the event modes, the office and the shop.
class GuildMainDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/GuildMainDialog";

  // The numbers follow the order, from Main = 0 to Shop = 4, while OnClickGuildMenu takes a plain
  // int. Add a new menu at the end, or the numbers of those after it shift.
  enum class GuildMenuType { Main, BossRaid, Event, Office, Shop };
  enum class GuildMainAnim { START, CREATE, Update };

  static GuildMainDialog* DoModal(GuildMainAnim animType);
  static GuildMainDialog* DoModal(GuildMenuType menu, GuildMainAnim anim);
  void Build(theme::Kit& ui);

  void MissionWaitCount(int32_t missionCount);
  void PlayAnimation(std::string_view key);
  // Dereferences the Ref without a check, so the strip must have been assigned before this is
  // called.
  GuildMainBuffPack& buffPack() const { return *GuildMainBuffPackItemList; }
  GuildMenuType menuType() const { return m_menuType; }

  void OnClickGuildMenu(int idx);
  void OnClickGuildAttendance();
  void OnClickGuildDonation();
  void OnClickGuildUrl();
  void OnClickGuildOption();
  void OnClickGuildChatDialog();
  void OnClickGuildBuffDialog();
  void OnClickGuildBuffInfoDialog();

  bool BackKeyAction() override;

 private:
  void GuildOpenAnim(GuildMainAnim anim);
  void GuildDialogInit();
  /// Opens the chat when the player came through the lobby's guild-party banner.
  void ClickEventChat();
  void GuildMainInit(bool start);
  void GuildMainMenuIconClick(int idx);
  void InitData();
  void HandleActiveTopBadges();
  void SendSync(bool checkMissionClear, Action pending);
  void SendDonation();

  void OnShow() override;
  void OnHide() override;
  void OnEnabled() override;
  void OnDisabled() override;
  Routine AttendanceCountdown();

  // As with other replies, ok() has to be tested before the reply's fields are read.
  void OnGuildSync(const Response<protocol::SC_GUILD_SYNC>& response);
  void OnGuildAttendance(const Response<protocol::SC_GUILD_ATTENDANCE>& response);
  void OnGuildDonation(const Response<protocol::SC_GUILD_DONATION>& response);
  void OnGuildChatSyncUpdate(const Response<protocol::SC_CHAT_SYNC>& response);
  // The notice has no fields: it tells that something happened, and any details must come from
  // elsewhere.
  void CreateGuildParty(const protocol::NoFields& notice);

  GuildMenuType m_menuType = GuildMenuType::Main;
  GuildMemberType m_guildMemberType = GuildMemberType::NONE;
  bool m_guildAttendance = false;
  Action m_guildSyncEvent;
  RoutineHandle m_timeCoroutine;

  Ref<ui::Image> GuildEmblem;
  Ref<ui::Label> GuildName;
  Ref<Node> _topGuildFx;
  Ref<Node> _topGuildTextFx;
  Color _defaultGuildNameColor;
  Ref<Node> GuildSymbolEffectActive;
  Ref<ui::Label> GuildRank;
  Ref<ui::Label> GuildTotalPoint;
  Ref<ui::Label> GuildCoin;
  Ref<ui::Label> GuildMemberCount;
  Ref<ui::Label> GuildOnlineUserCount;
  Ref<ui::Label> GuildMessage;
  Ref<ui::Label> GuildTodayAttendance;
  Ref<ui::Label> GuildMyAttendanceTime;
  Ref<Node> GuildAttendanceRewardActive;
  Ref<Node> GuildAttendanceActive;
  Ref<Node> GuildAttendanceDeactive;
  Ref<Node> GuildAttendanceEffectActive;
  Ref<Node> GuildMissionBadgeActive;
  Ref<ui::Label> GuildMissionCountText;
  Ref<Node> GuildMasterDelegationBadgeActive;
  Ref<Node> GuildEventPartyCreateChatBadgeActive;
  Ref<Node> GuildBossRaidBadgeActive;
  Ref<Node> GuildDonationIconActive;
  Ref<Node> GuildDonationEffectActive;
  Ref<Node> GuildCoinEffectActive;
  Ref<ui::Label> m_banner;
  std::vector<Ref<Node>> GuildMenuList;
  std::vector<Ref<ui::Toggle>> GuildMenuButtonList;
  // These four pages match the menu types other than Main, whose controls are fields of the dialog
  // itself.
  Ref<GuildBossRaid> guildBossRaid;
  Ref<GuildEvent> guildEvent;
  Ref<GuildOffice> guildOffice;
  Ref<GuildShop> guildShop;
  Ref<GuildMainBuffPack> GuildMainBuffPackItemList;
  Ref<ui::RecyclingList> LoopScroll;
};

}  // namespace orvane::lobby
