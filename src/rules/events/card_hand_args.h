#pragma once

#include <utility>
#include <vector>

#include "rules/events/card_args.h"
#include "rules/fwd.h"

namespace orvane::rules {

/// Cards put into the target's hand.
struct PlayerActionCardSpecialArg_GiveCards : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_GiveCards(tables::CardAction actionType, Player* cardUser, Player* cardTarget,
                                       int numCardsBeforeProcess, PlayerCardDataList addCards)
      : PlayerActionCardSpecialArg(actionType, cardUser, cardTarget),
        numCardsBeforeProcess(numCardsBeforeProcess),
        addCards(std::move(addCards)) {}

  int numCardsBeforeProcess = 0;
  PlayerCardDataList addCards;
};

/// Cards turned into pills.
struct PlayerActionCardSpecialArg_MakePill : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_MakePill(Player* cardUser, Player* cardTarget, int numCardsBeforeRemove,
                                      PlayerCardDataList removeCards, int numCardsAfterRemove,
                                      PlayerCardDataList addCards)
      : PlayerActionCardSpecialArg(tables::CardAction::MakePill, cardUser, cardTarget),
        numCardsBeforeRemove(numCardsBeforeRemove),
        removeCards(std::move(removeCards)),
        numCardsAfterRemove(numCardsAfterRemove),
        addCards(std::move(addCards)) {}

  int numCardsBeforeRemove = 0;
  PlayerCardDataList removeCards;
  int numCardsAfterRemove = 0;
  PlayerCardDataList addCards;
};

/// The two hands were swapped.
struct PlayerActionCardSpecialArg_ChangeHands : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_ChangeHands(Player* cardUser, Player* cardTarget, PlayerCardDataList myAddCards,
                                         PlayerCardDataList myRemoveCards, PlayerCardDataList enemyAddCards,
                                         PlayerCardDataList enemyRemoveCards)
      : PlayerActionCardSpecialArg(tables::CardAction::ChangeHands, cardUser, cardTarget),
        myAddCards(std::move(myAddCards)),
        myRemoveCards(std::move(myRemoveCards)),
        enemyAddCards(std::move(enemyAddCards)),
        enemyRemoveCards(std::move(enemyRemoveCards)) {}

  PlayerCardDataList myAddCards;
  PlayerCardDataList myRemoveCards;
  PlayerCardDataList enemyAddCards;
  PlayerCardDataList enemyRemoveCards;
};

/// The target's special cards were replaced, or the empty slots filled when there were none.
struct PlayerActionCardSpecialArg_EgoRunaway : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_EgoRunaway(Player* cardUser, Player* cardTarget,
                                        const tables::ActionCardData* cardTableDataToChange,
                                        const tables::ActionCardData* cardTableDataToAdd,
                                        PlayerCardDataList nonChangedOwnCards, PlayerCardDataList addCardsForChange,
                                        PlayerCardDataList removeCardsForChange, PlayerCardDataList addCardsToEmptySlot)
      : PlayerActionCardSpecialArg(tables::CardAction::EgoRunaway, cardUser, cardTarget),
        cardTableDataToChange(cardTableDataToChange),
        cardTableDataToAdd(cardTableDataToAdd),
        nonChangedOwnCards(std::move(nonChangedOwnCards)),
        addCardsForChange(std::move(addCardsForChange)),
        removeCardsForChange(std::move(removeCardsForChange)),
        addCardsToEmptySlot(std::move(addCardsToEmptySlot)) {}

  const tables::ActionCardData* cardTableDataToChange = nullptr;
  const tables::ActionCardData* cardTableDataToAdd = nullptr;
  PlayerCardDataList nonChangedOwnCards;
  PlayerCardDataList addCardsForChange;
  PlayerCardDataList removeCardsForChange;
  PlayerCardDataList addCardsToEmptySlot;
};

/// The ego sword went over to the enemy.
struct PlayerActionCardSpecialArg_EgoSword_Failed : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_EgoSword_Failed(Player* cardUser, Player* cardTarget, int numCardsBeforeProcess,
                                             PlayerCardDataList enemyAddCards)
      : PlayerActionCardSpecialArg(tables::CardAction::EgoSword, cardUser, cardTarget),
        numCardsBeforeProcess(numCardsBeforeProcess),
        enemyAddCards(std::move(enemyAddCards)) {}

  int numCardsBeforeProcess = 0;
  PlayerCardDataList enemyAddCards;
};

/// Dice cards exchanged.
struct PlayerActionCardSpecialArg_ChangeInvDice : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_ChangeInvDice(Player* cardUser, Player* cardTarget, PlayerCardDataList removedCards,
                                           PlayerCardDataList addedCards)
      : PlayerActionCardSpecialArg(tables::CardAction::ChangeInvDice, cardUser, cardTarget),
        removedCards(std::move(removedCards)),
        addedCards(std::move(addedCards)) {}

  PlayerCardDataList removedCards;
  PlayerCardDataList addedCards;
};

/// What the duel changed, removed and added in each hand.
struct PlayerActionCardSpecialArg_EgoDuel : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_EgoDuel(Player* cardUser, Player* cardTarget, PlayerCardDataList OwnerHandChangeCardList,
                                     PlayerCardDataList OwnerHandRemoveCardList,
                                     PlayerCardDataList OwnerHandAddCardList,
                                     PlayerCardDataList EnemyHandChangeCardList,
                                     PlayerCardDataList EnemyHandRemoveCardList,
                                     PlayerCardDataList EnemyHandAddCardList)
      : PlayerActionCardSpecialArg(tables::CardAction::EgoDuel, cardUser, cardTarget),
        OwnerHandChangeCardList(std::move(OwnerHandChangeCardList)),
        OwnerHandRemoveCardList(std::move(OwnerHandRemoveCardList)),
        OwnerHandAddCardList(std::move(OwnerHandAddCardList)),
        EnemyHandChangeCardList(std::move(EnemyHandChangeCardList)),
        EnemyHandRemoveCardList(std::move(EnemyHandRemoveCardList)),
        EnemyHandAddCardList(std::move(EnemyHandAddCardList)) {}

  PlayerCardDataList OwnerHandChangeCardList;
  PlayerCardDataList OwnerHandRemoveCardList;
  PlayerCardDataList OwnerHandAddCardList;
  PlayerCardDataList EnemyHandChangeCardList;
  PlayerCardDataList EnemyHandRemoveCardList;
  PlayerCardDataList EnemyHandAddCardList;
};

/// One exchange of the ego mirror. For hit points the added values are the new totals.
struct UsePlayerCardRequestArg_EgoMirror {
  enum class ChangeType { AP, HP, COIN, HAND };

  ChangeType changeType = ChangeType::AP;
  int MyAddValue = 0;
  int MyRemoveValue = 0;
  int EnemyAddValue = 0;
  int EnemyRemoveValue = 0;
  PlayerCardDataList MyAddCards;
  PlayerCardDataList EnemyAddCards;
};

/// The exchanges of the ego mirror, in the order made.
struct PlayerActionCardSpecialArg_EgoMirror : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_EgoMirror(Player* cardUser, Player* cardTarget,
                                       std::vector<UsePlayerCardRequestArg_EgoMirror> changeDataList)
      : PlayerActionCardSpecialArg(tables::CardAction::EgoMirror, cardUser, cardTarget),
        changeDataList(std::move(changeDataList)) {}

  std::vector<UsePlayerCardRequestArg_EgoMirror> changeDataList;
};

/// Both hands refilled with the default card, and each player sent to the other's fort.
struct UsePlayerCardRequestArg_RussianRoulette {
  PlayerCardDataList OwnerHandAddCardList;
  PlayerCardDataList OwnerHandRemoveCardList;
  PlayerCardDataList EnemyHandAddCardList;
  PlayerCardDataList EnemyRemoveCardList;
  TeleportResultPtr OwnerTeleportResult;
  TeleportResultPtr EnemyTeleportResult;
};

/// A round of roulette.
struct PlayerActionCardSpecialArg_RussianRoulette : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_RussianRoulette(Player* cardUser, Player* cardTarget,
                                             UsePlayerCardRequestArg_RussianRoulette RouletteData)
      : PlayerActionCardSpecialArg(tables::CardAction::RussianRoulette, cardUser, cardTarget),
        RouletteData(std::move(RouletteData)) {}

  UsePlayerCardRequestArg_RussianRoulette RouletteData;
};

}  // namespace orvane::rules
