#pragma once

#include <cstdint>
#include <string>

#include "protocol/common.h"

// The records that travel on the `EventAggregator`.
namespace orvane::inline client::events {

/// The player has chosen another language, and the text table has been reloaded.
struct RefreshLocalizeText {};

/// A step of start-up or of the connection, for the title screen. `PublishProgress` sends the usual one.
struct GameInitialize {
  enum class Type { SimpleLog, Network, Resource, DiskSpace };
  enum class InitializeProgress { Progress, Download, Complete };

  InitializeProgress Progress = InitializeProgress::Progress;
  std::string ProgressText = {};
  std::string DownloadName = {};
  float DownloadProgress = 0;
};

/// The player's guild has changed, and whatever shows it is out of date.
struct GuildSync {};

/// The guild's missions have changed by a deed of this kind.
struct GuildMissionCallback {
  enum class CallbackType { Join, Clear, Reset, GiveUp };
  CallbackType Type = CallbackType::Join;
};

/// The player lost their guild, in this way, while the connection was down.
struct GuildReconnectLastState {
  protocol::GuildState state{};
};

/// The guild's screen must make way for an event game.
struct GuildMainDialogClose {};

/// Another player has sent, answered or withdrawn a friend request, or ended a friendship, and the friend table holds
/// it.
struct FriendNews {};

/// Another member has joined or left the guild, been let in or sent away, or been given another grade, and the guild
/// record holds it.
struct GuildNews {};

/// The player's name, title or icon has changed.
struct UpdateProfile {};

/// The number of craft crystals has changed.
struct CrystalRefresh {};

/// The number of key savers has changed.
struct DungeonPassKeyRefresh {};

/// The king cat has an offer.
struct KingCatShopDataSet {};

/// The card crafting dialog has closed, so the collection's cards may have changed.
struct CardCraftDisableRefresh {};

/// The event-mode tickets have changed.
struct RefreshEventModeTicket {};

/// The server has told again which event mode runs, and in what window.
struct RefreshEventMode {};

/// Whether the guild should be marked as having a raid to fight.
struct GuildBossRaidBadge {
  bool isActive = false;
};

}  // namespace orvane::inline client::events
