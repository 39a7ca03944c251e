/*
 * Supplies the shared steps from which card and fort effects are put together: position checks,
 * teleports, changes to a hand and cleansing. The functions keep no state of their own; they read
 * or change the player they are given and return what happened, so that the caller can put it in
 * its report.
 */
#include "rules/effects/effect_steps.h"

#include "rules/board/map_data_file.h"
#include "rules/effects/shared_rules.h"
#include "rules/engine/game_data.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/skill_result.h"
#include "rules/events/status_effect_result.h"
#include "rules/player/player.h"

namespace orvane::rules {

bool IsJailedInEnemyFort(const Player& player) {
  return player.prisonStatusType() == PrisonStatusType::InPrisonEnemyBase;
}

bool IsInAssassinReach(const Player& assassin, const Player& victim) {
  constexpr int kReach = 3;
  // The distance is signed, and negating it makes blocks ahead of the assassin positive. A
  // distance of -2 gives 2 and is in reach; 0, the same block, and -4, which gives 4, are not.
  const int stepsBehind =
      -assassin.gameData().mapData().GetShortBlockDistance(victim.BlockNumber, assassin.BlockNumber);
  return stepsBehind >= 1 && stepsBehind <= kReach;
}

// Missing damage or a missing skill result counts as not blocked.
bool WasBlocked(const BehaviourResultPtr& damage, const Player& victim) {
  return damage && damage->skillResult && damage->skillResult->IsBlockedFromSkillOrCard(victim);
}

std::vector<uint32_t> OccupiedBlocks(const IGameData& game) {
  std::vector<uint32_t> numbers;
  // Players who share a block give the same number twice.
  for (const Player* player : game.players()) numbers.push_back(player->BlockNumber);
  return numbers;
}

TeleportResultPtr Jump(Player& player, uint32_t blockNumber) {
  return GenerateTeleportResult(player, blockNumber, true);
}

TeleportResultPtr Send(Player& player, uint32_t blockNumber) {
  return GenerateTeleportResult(player, blockNumber, false);
}

PlayerCardDataList AddCopies(Player& player, const tables::ActionCardData* row, int count) {
  PlayerCardDataList added;
  for (int i = 0; row && i < count; ++i) {
    // A copy that could not be added is skipped and the loop goes on, so the list may be shorter
    // than `count`.
    if (auto card = player.cardHand.AddPlayerCard(*row)) added.push_back(std::move(card));
  }
  return added;
}

PlayerCardDataList DiscardAtRandom(Player& player, int count) {
  PlayerCardDataList discarded;
  for (int i = 0; i < count; ++i) {
    PlayerCardDataPtr card = player.cardHand.RemovePlayerCardRandomOne();
    // The first empty draw ends the loop, so asking for more cards than can be taken returns just
    // those that were.
    if (!card) break;
    discarded.push_back(std::move(card));
  }
  return discarded;
}

BlockStuffRemoveSource RemovedByCard(Player& user) { return {&user, BlockStuffRemoveSrcType::UseCard}; }

Cleansing Cleanse(Player& player, Player& cleanser) {
  // The result object must exist first, because the removal below writes into it through a
  // reference.
  Cleansing result{.seResult = std::make_shared<StatusEffectResult>()};
  player.playerStatusEffectController.RemoveStatusEffectsAll(
      *result.seResult, CheckDestroyConditionType::DoNotCheckCondition, {.debuffOff = true});
  result.blockBaseResult = player.DisableBlockBase();
  result.bsRemoveResult = player.gameData().mapData().RemoveBlockStuffsForDebuffOff(
      player, player.BlockNumber, /*isRemoveMyBSInBlock=*/true, RemovedByCard(cleanser));
  return result;
}

}  // namespace orvane::rules
