#pragma once

#include <cstdint>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "match/hud/cards/hand_changes.h"

namespace orvane::match {

/// One die, on the root of its template.
class DiceItem final : public Component {
 public:
  /// The cube. The animator throws a node above it, so the face that is turned up stays up.
  Ref<Node> diceObj;
  Ref<Animator> diceAnimator;
};

/// The die that is rolled for a played dice card. Its template is a piece of the HUD, to be put where it lands.
class DiceForCard final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Ingame/DiceForCard";
  static constexpr const char* ReverseDicePath = "Prefabs/Dices/Dice_Reverse_Arena";

  Ref<Node> DiceParent;
  /// Of the die that was rolled last.
  Ref<Animator> diceAnimator;

  void InitDice(uint32_t diceID);
  /// Either way no die is seen until the next roll.
  void Show(bool show);
  /// Rolls it onto that number.
  void SetDiceInfo(const tables::ActionCardData* cardInfo, int diceNumber, UseCardSituation useCardSituation);

 private:
  Ref<DiceItem> basicDice;
  Ref<DiceItem> reverseDice;
};

}  // namespace orvane::match
