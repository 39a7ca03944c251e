#pragma once

#include <cstdint>
#include <vector>

#include "rules/events/block_results.h"
#include "rules/fwd.h"

// The small steps that cards and magics are made of.

namespace orvane::tables {
struct ActionCardData;
}

namespace orvane::rules {

bool IsJailedInEnemyFort(const Player& player);

/// Whether the victim stands on one of the few blocks just ahead of the assassin.
bool IsInAssassinReach(const Player& assassin, const Player& victim);

/// Whether a skill or a card of the victim stopped this damage.
bool WasBlocked(const BehaviourResultPtr& damage, const Player& victim);

/// The blocks on which the players stand, in the order of their seats.
std::vector<uint32_t> OccupiedBlocks(const IGameData& game);

/// A teleport of the player's own doing, which some skills answer.
TeleportResultPtr Jump(Player& player, uint32_t blockNumber);
/// A teleport that the player is made to take.
TeleportResultPtr Send(Player& player, uint32_t blockNumber);

/// Adds `count` copies of a card without regard to the hand's limit; none for a null row.
PlayerCardDataList AddCopies(Player& player, const tables::ActionCardData* row, int count);

/// Takes up to `count` cards out of the hand, with a draw for each.
PlayerCardDataList DiscardAtRandom(Player& player, int count);

BlockStuffRemoveSource RemovedByCard(Player& user);

/// What a full cleansing took away.
struct Cleansing {
  StatusEffectResultPtr seResult;
  BlockBaseProcessResultPtr blockBaseResult;
  BlockStuffRemoveResultList bsRemoveResult;
};

/// Ends all the player's status effects and the blockade of their fort, and clears the objects that trouble them.
Cleansing Cleanse(Player& player, Player& cleanser);

}  // namespace orvane::rules
