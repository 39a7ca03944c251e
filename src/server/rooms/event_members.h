#pragma once

#include <span>
#include <string>

#include "protocol/records/event_modes.h"
#include "server/world.h"

namespace orvane::server {

/// The account with the hero of `skinId`, which it must own, under a new play identifier.
protocol::MODE_MEMBER_GAMEDATA EventMemberOf(World& world, const Account& account, uint32_t skinId);

/// A computer seat of an event mode, with a hero of the computer opponents in its first skin, and none of the names
/// `taken` in its room.
protocol::MODE_MEMBER_GAMEDATA DrawEventBot(World& world, std::span<const std::string> taken);

}  // namespace orvane::server
