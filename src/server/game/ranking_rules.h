#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "protocol/records/ranking.h"
#include "server/world.h"

namespace orvane::server {

/// One contender of a ranking, an account or a resident, with its points in it.
struct Contender {
  protocol::RANKER_INFO info;
  int32_t points = 0;
};

using AccountPoints = std::function<std::optional<int32_t>(const Account&)>;
using ResidentPoints = std::function<std::optional<int32_t>(const Resident&)>;

/// Everyone among `accounts` and the residents whom the functions give a place, best first, ties by code.
std::vector<Contender> Contenders(World& world, const std::vector<Account>& accounts,
                                  const AccountPoints& accountPoints, const ResidentPoints& residentPoints);

/// The account's place on the world's ladder, or on its country's, numbered as the ranking lists number it, so that
/// the player reads one place wherever it is shown.
int32_t GlobalPlaceOf(World& world, const Account& account, DateTime now);
int32_t LocalPlaceOf(World& world, const Account& account, DateTime now);

}  // namespace orvane::server
