#pragma once

#include <span>
#include <string>

#include "protocol/records/arena.h"
#include "server/world.h"

namespace orvane::server {

/// The account with its chosen hero and fort, under a new play identifier.
protocol::MATCH_MEMBER MemberOf(World& world, const Account& account);

/// A computer player who is a fair match for `opponent`, in the other slot.
protocol::MATCH_MEMBER DrawBot(World& world, const protocol::MATCH_MEMBER& opponent);

/// A computer player with nothing but a code, a name, a country and a picture.
protocol::MATCH_MEMBER DrawStranger(const tables::DataTable& tables, IRandomNumbers& random,
                                    std::span<const std::string> takenNames = {});

/// One of the boards of the member's rank, or any training board if the rank names none.
uint32_t DrawMap(World& world, const protocol::MATCH_MEMBER& member);

}  // namespace orvane::server
