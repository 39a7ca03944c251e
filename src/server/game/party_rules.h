#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "protocol/transport/value.h"
#include "server/world.h"

namespace orvane::server {

/// Notices for players, by player code.
using PartyNotices = std::vector<std::pair<uint64_t, protocol::Packet>>;

/// Residents cannot follow a real client into a match: each declines an invitation once it has thought about it.
PartyNotices AnswerResidentInvitations(World& world);
/// The player has gone: the party that it leads ends, and an invitation that it held is declined.
PartyNotices LeaveParties(World& world, uint64_t playerCode);

/// The friendly match that the player's party is on its way to, if any.
Party* FriendlyPartyOf(World& world, uint64_t playerCode);
/// The friend party of an event mode under that identifier, if the player is one of its two.
Party* FriendEventPartyOf(World& world, std::string_view partyGuid, uint64_t playerCode);
/// The member has entered the event mode under the party; once both have, their tickets carry it and it ends.
void NoteFriendEntered(World& world, Party& party, uint64_t playerCode, const std::string& playGuid);

}  // namespace orvane::server
