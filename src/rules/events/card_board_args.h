/*
 * Carries the outcome of cards that move players or alter the board. Two bases group them: one
 * holds a teleport, the other the changed blocks with the objects taken off them. Some cards with
 * similar contents derive straight from the root instead, so a cast to a base does not find every
 * teleport or every block change. The objects only record what has already been worked out, and
 * they mix owned lists with plain pointers to players, blocks and card rows that must outlive
 * them.
 */
#pragma once

#include <utility>
#include <vector>

#include "rules/events/card_args.h"
#include "rules/fwd.h"

namespace orvane::rules {

/// A teleport, and the base of the cards that do more besides.
struct PlayerActionCardSpecialArg_Move : PlayerActionCardSpecialArg {
  // The action type stays a parameter because this class also serves as it is for a teleport,
  // where no subclass tells the card. The subclasses in this header each pass a fixed one.
  PlayerActionCardSpecialArg_Move(tables::CardAction actionType, Player* cardUser, Player* cardTarget,
                                  TeleportResultPtr teleportResult)
      : PlayerActionCardSpecialArg(actionType, cardUser, cardTarget), teleportResult(std::move(teleportResult)) {}

  // Subclasses that involve a second trip or other effects keep those in their own fields, so code
  // that handles only this base sees just part of what such a card did.
  TeleportResultPtr teleportResult;
};

/// The two players changed places.
struct PlayerActionCardSpecialArg_Swap : PlayerActionCardSpecialArg_Move {
  // Both results have the same type, so exchanged arguments still compile. The third argument goes
  // to the base and the fourth is the target's own trip; a reader has to use both to place the two
  // players.
  PlayerActionCardSpecialArg_Swap(Player* cardUser, Player* cardTarget, TeleportResultPtr teleportResult,
                                  TeleportResultPtr targetTeleportResult)
      : PlayerActionCardSpecialArg_Move(tables::CardAction::Swap, cardUser, cardTarget, std::move(teleportResult)),
        targetTeleportResult(std::move(targetTeleportResult)) {}

  TeleportResultPtr targetTeleportResult;
};

/// A jailing that also moves coins and lifts blessings.
struct PlayerActionCardSpecialArg_BrokenJail : PlayerActionCardSpecialArg_Move {
  // The target's coins come before the user's, and both are plain ints, so the compiler does not
  // notice a mix-up: a call ending in 3, 5 records 3 for the target and 5 for the user.
  PlayerActionCardSpecialArg_BrokenJail(Player* cardUser, Player* cardTarget, TeleportResultPtr teleportResult,
                                        std::vector<BlockInfo*> unblessedBlocks, int targetAddedCoins, int myAddedCoins)
      : PlayerActionCardSpecialArg_Move(tables::CardAction::BrokenJail, cardUser, cardTarget,
                                        std::move(teleportResult)),
        unblessedBlocks(std::move(unblessedBlocks)),
        targetAddedCoins(targetAddedCoins),
        myAddedCoins(myAddedCoins) {}

  // These point at the blocks themselves and not at copies, so a reader sees each block as it is
  // at reading time, perhaps changed since the card was played.
  std::vector<BlockInfo*> unblessedBlocks;
  int targetAddedCoins = 0;
  int myAddedCoins = 0;
};

/// The user went to the enemy's prison.
struct PlayerActionCardSpecialArg_SelfJail : PlayerActionCardSpecialArg_Move {
  // The user is passed as the target as well, so cardTarget is the player who moved and not the
  // opponent. Code that takes cardTarget for the enemy has to leave this card out.
  PlayerActionCardSpecialArg_SelfJail(Player* cardUser, TeleportResultPtr teleportResult)
      : PlayerActionCardSpecialArg_Move(tables::CardAction::SelfJail, cardUser, cardUser, std::move(teleportResult)) {}
};

/// The user jumped to a monster.
struct PlayerActionCardSpecialArg_ChaseHunt : PlayerActionCardSpecialArg_Move {
  // As with SelfJail, user and target are the same player. The monster is not recorded in a field
  // of its own.
  PlayerActionCardSpecialArg_ChaseHunt(Player* cardUser, TeleportResultPtr teleportResult)
      : PlayerActionCardSpecialArg_Move(tables::CardAction::ChaseHunt, cardUser, cardUser, std::move(teleportResult)) {}
};

/// The user jumped to an attack block.
struct PlayerActionCardSpecialArg_ChaseAttack : PlayerActionCardSpecialArg_Move {
  // User and target are one player here too. Only the jump is held; an attack that follows it has
  // no field in this class.
  PlayerActionCardSpecialArg_ChaseAttack(Player* cardUser, TeleportResultPtr teleportResult)
      : PlayerActionCardSpecialArg_Move(tables::CardAction::ChaseAttack, cardUser, cardUser,
                                        std::move(teleportResult)) {}
};

/// A search of the target's hand.
struct PlayerActionCardSpecialArg_SuddenCheck : PlayerActionCardSpecialArg_Move {
  // The teleport comes last in the parameters but is moved into the base first. The removed and
  // added lists share a type, so their order at the call decides which is which.
  PlayerActionCardSpecialArg_SuddenCheck(Player* cardUser, Player* cardTarget,
                                         std::vector<const tables::ActionCardData*> targetBeforeCardList,
                                         PlayerCardDataList removedCards, PlayerCardDataList addedCards, int addAP,
                                         TeleportResultPtr teleportResult)
      : PlayerActionCardSpecialArg_Move(tables::CardAction::SuddenCheck, cardUser, cardTarget,
                                        std::move(teleportResult)),
        targetBeforeCardList(std::move(targetBeforeCardList)),
        removedCards(std::move(removedCards)),
        addedCards(std::move(addedCards)),
        addAP(addAP) {}

  // The hand as it was before the search, held as pointers to table rows. The table has to stay
  // loaded while this result is in use, and the list does not follow later changes to the hand.
  std::vector<const tables::ActionCardData*> targetBeforeCardList;
  PlayerCardDataList removedCards;
  PlayerCardDataList addedCards;
  int addAP = 0;
};

/// The target was hurt and pulled.
struct PlayerActionCardSpecialArg_ChainSickle : PlayerActionCardSpecialArg_Move {
  // The damage goes before the teleport here, the reverse of where they end up: the teleport sits
  // in the base and the damage in this class.
  PlayerActionCardSpecialArg_ChainSickle(Player* cardUser, Player* cardTarget, BehaviourResultPtr damageBR,
                                         TeleportResultPtr teleportResult)
      : PlayerActionCardSpecialArg_Move(tables::CardAction::ChainSickle, cardUser, cardTarget,
                                        std::move(teleportResult)),
        damageBR(std::move(damageBR)) {}

  BehaviourResultPtr damageBR;
};

/// A teleport that costs cards.
struct PlayerActionCardSpecialArg_IncompleteMove : PlayerActionCardSpecialArg_Move {
  // Cards gained come before cards lost. Both lists have the same type, so exchanging them
  // compiles and reports the cost as a gain.
  PlayerActionCardSpecialArg_IncompleteMove(Player* cardUser, Player* cardTarget, PlayerCardDataList addCards,
                                            PlayerCardDataList removeCards, TeleportResultPtr teleportResult)
      : PlayerActionCardSpecialArg_Move(tables::CardAction::IncompleteMove, cardUser, cardTarget,
                                        std::move(teleportResult)),
        addCards(std::move(addCards)),
        removeCards(std::move(removeCards)) {}

  PlayerCardDataList addCards;
  PlayerCardDataList removeCards;
};

/// Both players were moved back.
struct PlayerActionCardSpecialArg_TimeControl : PlayerActionCardSpecialArg {
  // Although it holds two trips, this class does not derive from the Move base, so a cast to that
  // base misses it. The user's trip comes first, then the enemy's.
  PlayerActionCardSpecialArg_TimeControl(Player* cardUser, Player* cardTarget, TeleportResultPtr myTeleportResult,
                                         TeleportResultPtr enemyTeleportResult)
      : PlayerActionCardSpecialArg(tables::CardAction::TimeControl, cardUser, cardTarget),
        myTeleportResult(std::move(myTeleportResult)),
        enemyTeleportResult(std::move(enemyTeleportResult)) {}

  TeleportResultPtr myTeleportResult;
  TeleportResultPtr enemyTeleportResult;
};

/// The base of the cards that change blocks for a gain.
struct PlayerActionCardSpecialArg_ChangeBlocks : PlayerActionCardSpecialArg {
  // The action type is passed in by each subclass. Cards that take no objects off the blocks hand
  // over {} for the last list, so readers can loop over it without a special case.
  PlayerActionCardSpecialArg_ChangeBlocks(tables::CardAction actionType, Player* cardUser, Player* cardTarget,
                                          std::vector<uint32_t> changedBlockNums,
                                          BlockStuffRemoveResultList bsRemoveResults)
      : PlayerActionCardSpecialArg(actionType, cardUser, cardTarget),
        changedBlockNums(std::move(changedBlockNums)),
        bsRemoveResults(std::move(bsRemoveResults)) {}

  std::vector<uint32_t> changedBlockNums;
  // An entry stands for one removed object and not for one block, so do not pair it by index with
  // changedBlockNums; match on its targetBlockNumber.
  BlockStuffRemoveResultList bsRemoveResults;
};

/// Monsters turned into action points.
struct PlayerActionCardSpecialArg_MonsterTame : PlayerActionCardSpecialArg_ChangeBlocks {
  // Takes no removal list and gives the base an empty one, so a removed object could not be
  // reported through this constructor.
  PlayerActionCardSpecialArg_MonsterTame(Player* cardUser, Player* cardTarget, std::vector<uint32_t> changedBlockNums,
                                         int addAP)
      : PlayerActionCardSpecialArg_ChangeBlocks(tables::CardAction::MonsterTame, cardUser, cardTarget,
                                                std::move(changedBlockNums), {}),
        addAP(addAP) {}

  int addAP = 0;
};

/// Blocks torn down for coins.
struct PlayerActionCardSpecialArg_Demolition : PlayerActionCardSpecialArg_ChangeBlocks {
  // Unlike the two monster cards, this one passes real removals on to the base, since objects may
  // stand on the blocks that are torn down.
  PlayerActionCardSpecialArg_Demolition(Player* cardUser, Player* cardTarget, std::vector<uint32_t> changedBlockNums,
                                        BlockStuffRemoveResultList bsRemoveResults, int addCoins)
      : PlayerActionCardSpecialArg_ChangeBlocks(tables::CardAction::Demolition, cardUser, cardTarget,
                                                std::move(changedBlockNums), std::move(bsRemoveResults)),
        addCoins(addCoins) {}

  int addCoins = 0;
};

/// Monsters grown, and the healing that it gave.
struct PlayerActionCardSpecialArg_MonsterGrowth : PlayerActionCardSpecialArg_ChangeBlocks {
  // The gain is a whole BehaviourResult and not a number as in MonsterTame, so skills and status
  // effects set off by the healing travel with it.
  PlayerActionCardSpecialArg_MonsterGrowth(Player* cardUser, Player* cardTarget, std::vector<uint32_t> changedBlockNums,
                                           BehaviourResultPtr healBR)
      : PlayerActionCardSpecialArg_ChangeBlocks(tables::CardAction::MonsterGrowth, cardUser, cardTarget,
                                                std::move(changedBlockNums), {}),
        healBR(std::move(healBR)) {}

  BehaviourResultPtr healBR;
};

/// Blocks rebuilt for coins.
struct PlayerActionCardSpecialArg_Reconstruction : PlayerActionCardSpecialArg {
  // Has the same two lists as the ChangeBlocks base but does not derive from it. Code that walks
  // changed blocks through that base needs a separate case for this card.
  PlayerActionCardSpecialArg_Reconstruction(Player* cardUser, Player* cardTarget,
                                            std::vector<uint32_t> changedBlockNums,
                                            BlockStuffRemoveResultList bsRemoveResults, int addCoins)
      : PlayerActionCardSpecialArg(tables::CardAction::Reconstruction, cardUser, cardTarget),
        changedBlockNums(std::move(changedBlockNums)),
        bsRemoveResults(std::move(bsRemoveResults)),
        addCoins(addCoins) {}

  std::vector<uint32_t> changedBlockNums;
  BlockStuffRemoveResultList bsRemoveResults;
  int addCoins = 0;
};

/// Blocks captured.
struct PlayerActionCardSpecialArg_CaptureFlag : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_CaptureFlag(Player* cardUser, Player* cardTarget,
                                         BlockOptChangeResultList captureBlockResults)
      : PlayerActionCardSpecialArg(tables::CardAction::CaptureFlag, cardUser, cardTarget),
        captureBlockResults(std::move(captureBlockResults)) {}

  // An entry's changeOptType starts as Bless, so whoever fills this list has to set Capture on
  // each one. The resultType tells a plain change from one that replaced another player or
  // overlapped.
  BlockOptChangeResultList captureBlockResults;
};

/// The target's fort was blockaded.
struct PlayerActionCardSpecialArg_BlockBase : PlayerActionCardSpecialArg {
  // The block pointers are not owned; only the vector that holds them is moved in.
  PlayerActionCardSpecialArg_BlockBase(Player* cardUser, Player* cardTarget, std::vector<BlockInfo*> unblessedBlocks,
                                       EscapePrisonDataPtr escapePrisonData)
      : PlayerActionCardSpecialArg(tables::CardAction::BlockBase, cardUser, cardTarget),
        unblessedBlocks(std::move(unblessedBlocks)),
        escapePrisonData(std::move(escapePrisonData)) {}

  std::vector<BlockInfo*> unblessedBlocks;
  EscapePrisonDataPtr escapePrisonData;
};

/// Both forts were blockaded.
struct PlayerActionCardSpecialArg_BlackOut : PlayerActionCardSpecialArg {
  // Each pair runs user first, then enemy, the opposite of the coins in BrokenJail. Both halves of
  // a pair share a type, so a wrong order compiles and credits one player's losses to the other.
  PlayerActionCardSpecialArg_BlackOut(Player* cardUser, Player* cardTarget, std::vector<BlockInfo*> myUnblessedBlocks,
                                      std::vector<BlockInfo*> enemyUnblessedBlocks,
                                      EscapePrisonDataPtr myEscapePrisonData, EscapePrisonDataPtr enemyEscapePrisonData)
      : PlayerActionCardSpecialArg(tables::CardAction::BlackOut, cardUser, cardTarget),
        myUnblessedBlocks(std::move(myUnblessedBlocks)),
        enemyUnblessedBlocks(std::move(enemyUnblessedBlocks)),
        myEscapePrisonData(std::move(myEscapePrisonData)),
        enemyEscapePrisonData(std::move(enemyEscapePrisonData)) {}

  std::vector<BlockInfo*> myUnblessedBlocks;
  std::vector<BlockInfo*> enemyUnblessedBlocks;
  // Kept per player, as are the block lists, so that a reader can treat each side like a BlockBase
  // result.
  EscapePrisonDataPtr myEscapePrisonData;
  EscapePrisonDataPtr enemyEscapePrisonData;
};

}  // namespace orvane::rules
