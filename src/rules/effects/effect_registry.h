#pragma once

#include <cstdint>

#include "rules/fwd.h"
#include "tables/match/action_card_data_table.h"

// The way from a card's action, or a magic's kind, to its effect.
namespace orvane::rules {

/// Applies a card that was used with success, writing what it did into the response. `target` may be null.
void UsePlayerCard(UsePlayerCardResponseEvent& response, const CardUseData& use, Player& user, Player* target,
                   RuleManager& game);
/// Applies what happens when a card fails its own roll, which for most cards is nothing.
void UsePlayerCard_FailedProbability(UsePlayerCardResponseEvent& response, const CardUseData& use, Player& user,
                                     Player* target, RuleManager& game);
/// Whether playing a card of this action does anything by itself.
bool HasCardEffect(tables::CardAction action);

/// Never null. A `customDamage` other than 0 replaces the magic's own amount.
MagicSpecialArgPtr ApplyMagicBookEffect(const tables::MagicData& magic, Player& user, uint32_t targetPlayerNumber,
                                        uint32_t targetBlockNumber, int customDamage, IGameData& game);

}  // namespace orvane::rules
