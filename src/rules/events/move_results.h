#pragma once

#include <vector>

#include "rules/events/rule_enums.h"
#include "rules/fwd.h"

namespace orvane::rules {

/// One leg of a dice move.
struct MoveElement {
  BehaviourResultPtr moveToBR;
  BlockStuffInstallResultList moveToBSInstallResults;
  BlockStuffRemoveResultList moveToBSRemoveResults;
  uint32_t startBlockNumber = 0;
  uint32_t destBlockNumber = 0;
  int moveCount = 0;  // negative is backwards
  BaseCampPassType baseCampPassType = BaseCampPassType::NotPass;
};

/// The summary of a finished dice move.
struct RollDiceMoveDoneElement {
  bool isPositiveMove() const { return totalMoveCount > 0; }
  std::vector<uint32_t> GetPassedBlockNumbersWithoutStartAndDest() const;

  bool didMovePassEnemy = false;
  std::vector<uint32_t> passedBlockNumbers;
  uint32_t startBlockNumber = 0;
  uint32_t destBlockNumber = 0;
  int totalMoveCount = 0;
};

enum class EscapeType { CannotEscape, EscapeByKey, EscapeByRollDice, EscapeByMoveForce };
enum class AvoidType { CannotAvoid, AvoidByCard };
enum class MoveToPrisonResultType { PrisonIn, EscapedByKeyCard, AvoidedByCard, NoPrisonInByBlockBase, Unknown };

/// How a try to leave prison ended.
struct EscapePrisonData {
  bool isEscaped() const { return escapeType != EscapeType::CannotEscape; }

  EscapeType escapeType = EscapeType::CannotEscape;
  CardUseDataPtr escapeCardUseData;  // the key card or the dice card
};

/// Whether a card took a caught player home instead of to prison.
struct AvoidPrisonData {
  AvoidType avoidType = AvoidType::CannotAvoid;
  CardUseDataPtr avoidCardUseData;
  uint32_t postMoveBlockNumber = 0;
  BehaviourResultPtr postMoveBehaviourResult;
};

/// A player sent to the prison of a fort.
struct MoveToPrisonData {
  bool IsAvoidPrison() const { return avoidPrisonData && avoidPrisonData->avoidType == AvoidType::AvoidByCard; }
  bool IsEscapedPrison() const { return escapePrisonData && escapePrisonData->isEscaped(); }
  bool IsEnterPrison() const { return !IsAvoidPrison() && !IsEscapedPrison(); }

  uint32_t playerNumberMoveToPrison = 0;  // 0 when the player was there already
  uint32_t prisonOwnerNumber = 0;
  uint32_t blockNumberToMove = 0;
  MoveToPrisonResultType resultType = MoveToPrisonResultType::PrisonIn;
  bool isCachedByPlayer = false;  // caught by another player on the block
  bool isPlayerRestTurn = false;
  BlockStuffApplyResultList blockStuffApplyResults;
  BlockStuffRemoveResultList blockStuffRemoveResults;
  AvoidPrisonDataPtr avoidPrisonData;
  EscapePrisonDataPtr escapePrisonData;
  StatusEffectResultPtr enterPrisonSEResult;
  BehaviourResultPtr enemyMoveToPrisonBR;
};

/// The capture that precedes a block's effect.
struct ProcessBlockEffectPrison {
  BehaviourResultPtr behaviourResult;
  MoveToPrisonDataPtr moveToPrisonData;  // none when nobody was caught
  StatusEffectResultPtr statusEffectResult;
};

/// A counter-jail card answering a capture.
struct ProcessBlockEffectCounterPrison {
  CardUseDataPtr cardUseData;
  uint32_t targetPlayerNumber = 0;
  TeleportResultPtr teleportResult;  // set when the card worked
};

/// Where a reward came from.
struct RewardData {
  uint32_t useCardID = 0;
};

/// What a reward set granted.
struct PrizeRewardElement {
  RewardSituation rewardSituation = RewardSituation::None;
  BehaviourResultPtr addHPBehaviourResult;
  int addHPValue = 0;
  int addAPValue = 0;
  int addCoinValue = 0;
  int addLevelValue = 0;
  PlayerCardDataList addCardList;
  CardUseDataWithBonusPtr bonusCardUseData;
  int currentCoinValue = 0;
  CardOwnFuncApplyResultList cardOwnResultEnemyLevelUp;
  PlayerCardDataPtr returnCards;  // the used card, when it comes back to the hand
};

/// A deal with a card dealer.
struct ShopDealItemData {
  PlayerCardDataList cardsToBuy;
  PlayerCardDataList cardsToSell;
  CardUseDataWithBonusPtr bonusCardUseData;
  int addCoin = 0;
};

}  // namespace orvane::rules
