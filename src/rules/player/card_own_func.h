#pragma once

#include <string>

#include "rules/fwd.h"

namespace orvane::rules {

/// A held card being told of an event.
struct HeldCardEvent {
  Player& holder;
  const PlayerCardDataPtr& card;
  /// What the cards before it in the hand made of the same event.
  const CardOwnFuncApplyResultList& alreadyAppliedResults;
};

/// What a card does while it merely sits in the hand. Each hook answers null when the card does not react.
class PlayerCardOwnFunc {
 public:
  virtual ~PlayerCardOwnFunc() = default;

  /// Null for the many cards that do nothing until they are played.
  static PlayerCardOwnFuncPtr GenerateCardOwnFuncWithType(const tables::ActionCardData& row);

  virtual std::string ToDescString() const { return {}; }
  virtual CardOwnFuncApplyResultPtr OnEventApplyPostTurnEnd(const HeldCardEvent&, const Player& /*turnPlayer*/,
                                                            bool /*isOneMoreTurn*/) {
    return nullptr;
  }
  virtual CardOwnFuncApplyResultPtr OnEventApplyEscapePrisonByDice(const HeldCardEvent&,
                                                                   const Player& /*escapePlayer*/) {
    return nullptr;
  }
  virtual CardOwnFuncApplyResultPtr OnEventApplyEnemyLevelUp(const HeldCardEvent&) { return nullptr; }
};

/// Stores the damage that its holder takes, to add it to the holder's next attack.
class PlayerCardOwnFunc_HeroSuit : public PlayerCardOwnFunc {
 public:
  std::string ToDescString() const override;
  CardOwnFuncApplyResultPtr OnEventApplyPostTurnEnd(const HeldCardEvent& event, const Player& turnPlayer,
                                                    bool isOneMoreTurn) override;

  int accDamageValue = 0;
};

}  // namespace orvane::rules
