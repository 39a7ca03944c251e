/*
 * Works out where a card could take its player, for the preview on the board. `BlocksReachedWith`
 * picks a way by the card's action. Dice cards go through `RolledBlocks`, which takes each die
 * value through the player's status effects, then through the objects on the block where the
 * figure stands, and only then asks the board for the block at that distance. The other moving
 * cards look for a portal, the enemy's neighbouring block or the nearest target. Nothing here
 * changes the player or the board.
 */
#include "match/view/card_reach.h"

#include "core/lists.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/blockstuff/block_stuff_element.h"
#include "rules/effects/status/status_effect_element.h"
#include "rules/engine/game_data.h"
#include "rules/player/player.h"

namespace orvane::match {
namespace {

using tables::CardAction;
using tables::StatusJob;
using MoveCounts = std::vector<int>;

// Splits the dice for the two blocking jobs: 1 to 3 are low, 4 and above are high.
constexpr int kHighestLowRoll = 3;
constexpr int kTerrifiedMove = 3;

// `pips` is the number on the die without its sign, before any multiplier or bonus. `Terror`
// forbids just the numbers in its list, while `BlockDiceCard`, caught by the default case, forbids
// every roll.
bool ForbidsRoll(const tables::StatusEffectData& effect, int pips) {
  switch (effect.job) {
    case StatusJob::BlockEvenDice: return pips % 2 == 0;
    case StatusJob::BlockOddDice: return pips % 2 != 0;
    case StatusJob::BlockHighDice: return pips > kHighestLowRoll;
    case StatusJob::BlockLowDice: return pips <= kHighestLowRoll;
    case StatusJob::Terror: return Contains(effect.GetJobAssistValueWithIntList(), pips);
    default: return effect.job == StatusJob::BlockDiceCard;
  }
}

// Works on the distance and puts the sign back, so a backward move shrinks too: -5 less 2 gives
// -3. It stops at zero and never turns the move round: 2 less 3 gives 0.
int Shortened(int move, int blocks) { return (move < 0 ? -1 : 1) * std::max(0, std::abs(move) - blocks); }

// Applies one effect to one move. A move that is already 0 stays 0, so no later effect can revive
// a roll that an earlier one has forbidden.
int ChangedMove(const rules::PlayerStatusEffectElement& effect, int pips, int move) {
  if (move == 0 || ForbidsRoll(*effect.data, pips)) return 0;
  switch (effect.data->job) {
    case StatusJob::ReverseDice: return -move;
    case StatusJob::HalfDice:
      // The apply value is a percentage, and the cast cuts towards zero: 50 makes 5 into 2, and -5
      // into -2.
      return static_cast<int>(static_cast<float>(effect.GetCurrentApplyValue()) / 100 * static_cast<float>(move));
    case StatusJob::SubtractDice: return Shortened(move, effect.GetCurrentApplyValue());
    case StatusJob::SubtractDiceWithStack: return Shortened(move, effect.GetCurrentStackValue());
    // Replaces the move instead of scaling it, so a backward roll also becomes 3 blocks forward.
    case StatusJob::ExtremeTerror: return kTerrifiedMove;
    default: return move;
  }
}

// Gives one move, or two once a confusing effect has made the direction uncertain.
MoveCounts ApplyStatusEffects(const rules::Player& player, int diceNumber, int move) {
  auto effects =
      player.playerStatusEffectController.FindStatusEffectElemsWithApplyTimingType(tables::StatusTiming::OnRollDice);
  // `ExtremeTerror` comes first, because its fixed move would otherwise wipe out what the others
  // had done. `SubtractDiceWithStack` comes last and shortens what they leave: a move of 4 halved
  // and then cut by 2 is 0, whereas cutting first would leave 1. The rest keep the order in which
  // they were found.
  StableSortBy(effects, [](const auto& effect) {
    return std::pair(effect->data->job != StatusJob::ExtremeTerror,
                     effect->data->job == StatusJob::SubtractDiceWithStack);
  });
  MoveCounts moves{move};
  for (const auto& effect : effects) {
    const bool confuses =
        effect->data->job == StatusJob::ConfusionDirection || effect->data->job == StatusJob::ConfusionAnarchy;
    // The opposite move is added before this effect and the later ones are applied, so they act on
    // both directions. A second confusing effect adds nothing, as there are two moves by then.
    if (confuses && moves.size() == 1) moves.push_back(-moves.front());
    // Effects judge the die itself and not the move made from it: a 3 on a doubling card moves 6
    // but still counts as odd and low.
    for (int& each : moves) each = ChangedMove(*effect, std::abs(diceNumber), each);
  }
  return moves;
}

/// The enemy's objects that count are those where the figure stands, which may still be walking to the block that the
/// rules already hold.
int ApplyBlockStuffs(const rules::Player& player, uint32_t standingBlock, int diceNumber, int move) {
  const rules::BlockInfo* block = player.gameData().mapData().FindBlock(standingBlock);
  if (!block || diceNumber == 0) return move;
  // Each object starts from the move that the one before it returned, so the order of the list
  // matters.
  for (const auto& stuff : block->blockStuffElements()) {
    if (!stuff->IsOwner(player)) move = stuff->CalculateMoveCount(diceNumber, move);
  }
  return move;
}

// The move before any effect is `added + multiplier * diceNumber`: a 4 with 2 added gives 6, and a
// 3 with a multiplier of -2 gives -6.
rules::BlockNumbers RolledBlocks(const tables::ActionCardData& card, const rules::Player& player,
                                 uint32_t standingBlock, int multiplier, int added = 0) {
  const rules::MapDataFile& board = player.gameData().mapData();
  const int lap = static_cast<int>(board.maxBlockNumber());
  // The shoes double what is left after effects and objects: a 3 shortened by 1 moves 4, not 5.
  const int stride = player.cardHand.HasPlayerCardWithType(CardAction::WindShoes) ? 2 : 1;
  MoveCounts moves;
  rules::BlockNumbers blocks;
  for (const int diceNumber : card.listActionIntValues) {
    for (const int rolled : ApplyStatusEffects(player, diceNumber, added + multiplier * diceNumber)) {
      // Held to one lap either way. With 20 as the highest block number, a move of 24 becomes 20,
      // and this happens before the check for repeats, so several overlong rolls count as one
      // move.
      const int move = std::clamp(ApplyBlockStuffs(player, standingBlock, diceNumber, rolled) * stride, -lap, lap);
      // A move of 0 leads nowhere and marks no block. Repeats are found by move, not by the block
      // where it ends.
      if (move == 0 || Contains(moves, move)) continue;
      moves.push_back(move);
      blocks.push_back(board.GetNextBlockNumber(player.BlockNumber, move));
    }
  }
  return blocks;
}

/// The nearest one; from a camp, where two are as near, the one ahead.
const rules::BlockInfo* PortalFor(const rules::MapDataFile& board, const rules::Player& player) {
  const rules::BlockInfo* here = board.FindBlock(player.BlockNumber);
  if (!here || here->blockType == tables::BlockType::Portal) return nullptr;
  // Signed: above zero the portal lies ahead, below zero behind.
  const auto distance = [&](const rules::BlockInfo* portal) {
    return board.GetShortBlockDistance(here->firstBlockNum(), portal->firstBlockNum());
  };
  rules::BlockList portals = board.FindBlocksWithType(tables::BlockType::Portal);
  if (here->blockType == tables::BlockType::BaseCamp) {
    return FirstOrDefault(portals, [&](const rules::BlockInfo* portal) { return distance(portal) > 0; });
  }
  // Sorted by distance without the sign, so a portal 2 behind comes before one 3 ahead. Equal
  // distances keep the board's order.
  StableSortBy(portals, [&](const rules::BlockInfo* portal) { return std::abs(distance(portal)); });
  return ValueAt(portals, 0);
}

// Turns a search that found nothing into an empty list, so callers can pass its result on
// unchecked.
rules::BlockNumbers FirstNumberOf(const rules::BlockInfo* block) {
  return block ? rules::BlockNumbers{block->firstBlockNum()} : rules::BlockNumbers();
}

// `blocksAhead` counts from the enemy: -1 is the block before it, 1 the block after. An enemy with
// block number 0 is taken as having no place, and gives no block.
rules::BlockNumbers BesideEnemy(const rules::Player& player, int blocksAhead) {
  const rules::Player* enemy = player.GetEnemyPlayer();
  if (!enemy || enemy->BlockNumber == 0) return {};
  return {player.gameData().mapData().GetNextBlockNumber(enemy->BlockNumber, blocksAhead)};
}

}  // namespace

// An action that is missing from this list answers false, so a new card that should mark the enemy
// has to be added here.
bool IsAimedAtEnemy(CardAction action) {
  static constexpr std::array kAimed{CardAction::NormalAttack,   CardAction::MultipleAttack,  CardAction::Swap,
                                     CardAction::IceBlade,       CardAction::BurnBlade,       CardAction::GoldenSword,
                                     CardAction::EgoSword,       CardAction::DestroyedDagger, CardAction::WeaponBreak,
                                     CardAction::RussianRoulette};
  return Contains(kAimed, action);
}

rules::BlockNumbers BlocksReachedWith(const tables::ActionCardData& card, const rules::Player& player,
                                      uint32_t standingBlock) {
  const rules::MapDataFile& board = player.gameData().mapData();
  // The sign of the multiplier is the direction of the card. Status effects run after it, so
  // `ReverseDice` turns a backward card forward.
  switch (card.action) {
    case CardAction::RollDice: return RolledBlocks(card, player, standingBlock, 1);
    case CardAction::RollDiceDouble: return RolledBlocks(card, player, standingBlock, 2);
    case CardAction::RollDiceTriple: return RolledBlocks(card, player, standingBlock, 3);
    case CardAction::RollDiceReverse: return RolledBlocks(card, player, standingBlock, -1);
    case CardAction::RollDiceDnR: return RolledBlocks(card, player, standingBlock, -2);
    case CardAction::RollDicePlus:
      return RolledBlocks(card, player, standingBlock, 1, ValueAt(card.listAction2IntValues, 0));
    case CardAction::MiniPortal: return {board.GetBlockNumberOppositeSide(player.BlockNumber)};
    case CardAction::MovePortal: return FirstNumberOf(PortalFor(board, player));
    case CardAction::ShadowMove: return BesideEnemy(player, -1);
    case CardAction::MoveOut: return BesideEnemy(player, 1);
    case CardAction::ChaseHunt: return FirstNumberOf(board.FindNearestMonsterBlock(player, true));
    case CardAction::ChaseAttack: return FirstNumberOf(board.FindNearestAttackBlock(player, true));
    default: return {};
  }
}

}  // namespace orvane::match
