#pragma once

#include "match/fwd.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::match {

/// Whether the player may pick the card from the hand now. A card that fires by itself can never be picked.
bool IsAbleToUse(const GamePlayer& player, const tables::ActionCardData& card);

}  // namespace orvane::match
