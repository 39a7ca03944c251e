#pragma once

#include <vector>

#include "protocol/records/arena.h"
#include "server/game/operations.h"

namespace orvane::server {

struct Place;

/// How many matches a player's history keeps.
inline constexpr size_t kKeptMatches = 20;

/// Adds a ranked match to the player's history, with its figures only if they are a readable JSON object.
void RecordPlayedMatch(Call& call, const Place& place, const protocol::CS_ARENA_MATCH_RESULT& report, bool won,
                       int32_t scoreBefore);
/// The titles and profile pictures that the player owns.
std::vector<uint32_t> OwnedTitles(const Account& account);

}  // namespace orvane::server
