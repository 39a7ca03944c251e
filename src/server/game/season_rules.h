#pragma once

#include <cstdint>
#include <vector>

#include "protocol/records/guild.h"
#include "protocol/records/ranking.h"
#include "server/game/operations.h"

namespace orvane::tables {
struct ArenaAward;
}

namespace orvane::server {

/// The award table's id of the season awards that this server pays.
inline constexpr uint32_t kSeasonAwardId = 1;

/// Closes each season of the ladder that has ended and was not closed yet: the standings of its accounts are frozen
/// with its hall of fame, and those accounts start the running season with their points reset and no wins per hero.
/// All of one season is written in one transaction, so a restart finds it closed or open, never half.
void CloseFinishedSeasons(World& world);

/// Pays, by mail, the rank rewards of the seasons that the player has finished and not been paid for, and tells the
/// client how the last of them ended. Each is paid once: the payment and its mark are stored together.
void PaySeasonRewards(Call& call);

/// Mails each reward of an award tier, with the tier's own words; nothing without a tier.
void MailSeasonAward(Call& call, const tables::ArenaAward* tier, const SeasonResult& result);

/// The hall of fame of a season that has ended; empty texts for any other. Seasons before this server's accounts
/// played have their residents only.
protocol::SC_HALL_OF_FAME HallOfFameOf(World& world, int32_t season);

/// The best guilds of the season that ended last, the best first: every screen that names a guild marks the first.
/// None before a season has been closed with its accounts.
std::vector<protocol::GUILD_SIMPLE> LastSeasonsTopGuilds(World& world);

}  // namespace orvane::server
