#pragma once

#include <cstdint>
#include <vector>

#include "rules/fwd.h"
#include "rules/player/card_hand.h"

namespace orvane::rules {

// What a player may choose at each point of a turn, for people and for computer players alike.

/// The timing under which the player picks a card at the start of a turn.
CardUsingTiming TurnTimingOf(const Player& player);
/// The held cards that the player may pick at that timing.
PlayerCardDataList UsableCards(const Player& player, CardUsingTiming timing);

/// The hunter card that fights a monster without being chosen, if the player can use one.
PlayerCardDataPtr FindAutomaticHunterCard(const Player& player);

/// Whether a card of this action is aimed at another player.
bool TargetsEnemy(tables::CardAction action);
/// The number to send as the target of a card: the enemy's, the user's own, or 0.
uint32_t CardTargetNumber(tables::CardAction action, const Player& user);

/// Whether the user chooses a block after playing a card of this action.
bool ChoosesBlockAfterUse(tables::CardAction action);
/// The blocks offered for such a card, or for a chain hunt. `moved` is the player who will be moved.
std::vector<uint32_t> BlockChoicesForCard(const tables::ActionCardData& card, const Player& moved);

/// Whether the caster chooses a block for this magic.
bool ChoosesBlock(const tables::MagicData& magic);
/// Whom the magic of this turn is cast on. Null when it would move a prisoner out of a fort.
Player* MagicTarget(const tables::MagicData& magic, const IGameData& game);
std::vector<uint32_t> BlockChoicesForMagic(const tables::MagicData& magic, const Player& caster, const Player& target);

}  // namespace orvane::rules
