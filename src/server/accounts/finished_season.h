#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace orvane::server {

/// Where an account finished a season of the ladder.
struct Standing {
  int32_t rank = 0;  ///< From 1, among the accounts and residents of the season.
  int32_t score = 0;

  bool operator==(const Standing&) const = default;
};

/// A season as it stood when it ended: its hall of fame, as the texts that clients read, and the standing of every
/// account that played in it.
struct FinishedSeason {
  int32_t number = 0;
  std::string hallOfFame;
  std::string guildHallOfFame;
  std::map<uint64_t, Standing> standings;

  bool operator==(const FinishedSeason&) const = default;
};

}  // namespace orvane::server
