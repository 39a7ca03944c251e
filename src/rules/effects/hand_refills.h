#pragma once

#include <span>

#include "rules/fwd.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::rules {

/// Whether a card of this action rolls a die.
constexpr bool RollsDice(tables::CardAction action) {
  return action == tables::CardAction::RollDice ||
         (action >= tables::CardAction::RollDiceDouble && action <= tables::CardAction::RollDicePlus);
}

// The refills that a card gives alike on a turn and in a monster battle. Each answers the cards that fitted.
/// One draw for each of `count`, whether or not the hand has room.
PlayerCardDataList AddForwardDiceCards(Player& player, int count);
PlayerCardDataList AddBackwardDiceCards(Player& player, int count);
PlayerCardDataList AddListedCards(Player& player, std::span<const int32_t> cardIDs);

}  // namespace orvane::rules
