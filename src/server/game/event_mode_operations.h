#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "server/game/operations.h"

namespace orvane::tables {
struct Config;
}

namespace orvane::server {

/// The event mode that the calendar has running, and when. Times are UTC ticks.
struct EventWindow {
  protocol::GameMode mode = protocol::GameMode::NONE;
  int64_t start = 0;
  int64_t end = 0;

  bool IsOpen(DateTime now) const;
};

EventWindow EventWindowOf(const Call& call);
/// The window of the mode whose turn it is at `now`, where the modes take turns: Didezov Uraz, Ruzu Daza and Wanted,
/// `kEventTurnDays` each, counted from a fixed Monday.
EventWindow TurningEventWindow(DateTime now);
inline constexpr int64_t kEventTurnDays = 3;
/// The settings row of the mode; null without one.
const tables::Config* ConfigOf(const Call& call, protocol::GameMode mode);
/// The account's tickets, by reference.
int32_t& TicketStack(Call& call);
/// The rewards of a won event match: those that the monster always gives, then `rewardCount` drawn by rate. A row for
/// monster 0 serves every monster.
std::vector<EventReward> DrawEventRewards(Call& call, const tables::Config& config, int32_t monsterId);
protocol::REWARD_ITEM RewardItemOf(const EventReward& reward);
std::vector<protocol::REWARD_ITEM> RewardItemsOf(const std::vector<EventReward>& rewards);

/// Why the caller may not enter the mode at that difficulty with that hero skin now, or nothing when it may.
std::optional<protocol::ModeErrorCode> EntryRefusal(Call& call, protocol::GameMode mode,
                                                    protocol::ModeDifficulty difficulty, uint32_t heroSkinId);

/// The event-mode tickets that the account holds.
int32_t EventTicketsOf(const Call& call);

}  // namespace orvane::server
