#pragma once

#include "core/callback.h"
#include "rules/events/card_use_data.h"

// The terms in which the match tells a hand what has happened to its cards.
namespace orvane::match {

/// How added cards arrive.
enum class CardAddStatus {
  /// One after another, each held up for a moment on its way.
  NormalDraw,
  /// One after another, straight to their places.
  QuickDraw,
  /// One after another, each appearing in a gap that opens for it.
  NormalAdd,
  /// The same in the order given, rather than the order of a hand.
  NormalAddNoSort,
  NormalAddSameTime,
};

enum class RemoveCardReason { None, ByCreamtionMagic, BySteal, ByExplode, ByConsume, ByBombExplode };

/// The marks that a card on screen can wear; bit flags.
enum class CardStatus { None = 0, Freezed = 2, Instable = 4 };

enum class UseCardSituation { None, AutoUse, SelectedInTurnStart, SelectedInMonsterAttack, DidezovUraz };

/// What sets off a card that is not chosen.
enum class AutoUseCardSituation {
  None,
  Shield,
  Hunter,
  AfterAttack,
  AfterMonsterAttack,
  Key,
  LuckyCard,
  AvoidPrison,
  Revival,
  BlockUseCard,
  VoodooDoll,
  Risk,
  RiskBlockUseCard,
  CounterJail,
  FoxBomb,
  PirateToll,
  BeforeAttack,
  WindShoes,
  InvSword,
  PrisonTraining,
  Envy,
  CountinuousAttack,
  HunterBlood,
};

/// One use of a card, to be shown.
struct UseCardInfo {
  rules::CardUseDataPtr cardUseData;
  int diceNumber = 0;
  UseCardSituation useCardSituation = UseCardSituation::None;
  AutoUseCardSituation autoUseCardSituation = AutoUseCardSituation::None;
  Action onEnd = {};

  rules::PlayerCardDataPtr playerCardData() const { return cardUseData ? cardUseData->cardData : nullptr; }
};

/// Cards that leave a hand.
struct RemovedCardInfo {
  rules::PlayerCardDataList removedCardDatas;
  Action onEnd = {};
  RemoveCardReason reason = RemoveCardReason::None;
};

/// Cards that turn into others, position by position.
struct ChangeCardInfo {
  rules::PlayerCardDataList targetCardDatas;
  rules::PlayerCardDataList newCardDatas;
  Action onEnd = {};
};

/// Cards that get a mark.
struct ChangeStatusCardInfo {
  rules::PlayerCardDataList changeStatusCardDatas;
  CardStatus cardStatus = CardStatus::None;
  Action onEnd = {};
};

}  // namespace orvane::match
