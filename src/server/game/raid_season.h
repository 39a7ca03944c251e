#pragma once

#include "server/game/operations.h"

namespace orvane::server {

/// Closes the guild boss league's seasons that have ended: the raiders of every guild are placed by their raid points,
/// as the world ranking places them, each player's place is kept to be paid, and the points start again from 0. The
/// places are written before the points are cleared, and a season is never placed twice for one player, so a stop in
/// between loses nothing and pays nothing twice.
void CloseRaidSeasons(World& world);

/// Mails the guild boss league's award of each finished season that the player has not been paid for, once each.
void PayRaidSeasonRewards(Call& call);

}  // namespace orvane::server
