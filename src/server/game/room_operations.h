#pragma once

#include "server/game/operations.h"

namespace orvane::server {

/// A bit for each chapter of the rule book that has a reward.
int32_t RulebookRewardBits(const tables::DataTable& tables);
/// Adds the player's stage of the Wanted event, and the event, to what the lobby is told of the running mode.
void DescribeWanted(Call& call, protocol::SC_EVENTMODE_INFO& info);

}  // namespace orvane::server
