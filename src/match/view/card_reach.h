#pragma once

#include <vector>

#include "rules/board/block_info.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::match {

/// Whether the card's preview is a mark under the enemy.
bool IsAimedAtEnemy(tables::CardAction action);

/// The blocks on which the card could leave its player, each move once; none for a card that does not move. The moves
/// start from the rules' block; `standingBlock` is where the player's figure is seen, whose enemy objects count.
rules::BlockNumbers BlocksReachedWith(const tables::ActionCardData& card, const rules::Player& player,
                                      uint32_t standingBlock);

}  // namespace orvane::match
