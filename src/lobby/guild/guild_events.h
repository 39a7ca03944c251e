#pragma once

#include <cstdint>

#include "protocol/common.h"

// The records that the guild's screens tell each other of on the `EventAggregator`.
namespace orvane::lobby::events {

/// What the community page's guild tab is to do now.
struct GuildLoopScrollRefresh {
  enum class ScrollRefreshType { None, GuildList, GuildUpdate, GuildCreate, GuildJoin, GuildWait };
  ScrollRefreshType RefreshType = ScrollRefreshType::None;
  /// The join and application messages have been shown already.
  bool IsDontShowGuildWait = false;
};

/// The guild record has changed; redraw from the account.
struct GuildDataUpdate {};

/// A list of the options dialog is out of date.
struct GuildMemberListRefrsh {
  enum class TabType { Member, Sign };
  TabType Type = TabType::Member;
};

/// A column header of the member list was pressed.
struct GuildMemberSortListRefresh {
  enum class MemberSortType { Origin, GuildPoint, GuildDonation };
  MemberSortType SortType = MemberSortType::Origin;
};

struct GuildOptionDialogClose {};
struct GuildFindPopupClose {};
struct GuildProfileDialogClose {};

/// The guild's name or emblem has changed.
struct GuildInfoChange {
  enum class ChangeInfo { GuildEmbelm, GuildMember };
  ChangeInfo changeType = ChangeInfo::GuildEmbelm;
};

/// Whether the chat holds a party invitation that the player has not seen.
struct GuildChatBadge {
  bool Active = false;
};

/// The mission dialog has closed; `CompleteMissionId` is the mission that it cleared, or 0.
struct GuildOfficeSync {
  uint32_t CompleteMissionId = 0;
};

/// A slot of the open mission was taken.
struct GuildMissionDialogRefresh {
  bool ClearMission = false;
  int32_t SlotIdx = 0;
};

/// The guild's coins or the player's gems have changed in the guild shop.
struct GuildShopRefresh {};

}  // namespace orvane::lobby::events

namespace orvane::lobby::events {

/// A party's standby dialog has opened or closed, and the guild chat makes way for it.
struct GuildEventEnter {};

}  // namespace orvane::lobby::events
