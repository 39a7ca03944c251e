#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/ui/builder.h"
#include "match/hud/cards/hand_changes.h"

namespace orvane::match {

/// The knocks of a die, raised by its throws. Each bounce is softer than the one before.
class DiceSound final : public Component {
 public:
  /// A die that bounces across the table.
  std::string DICE_COLLISON_SFX_KEY = "DiceLand";
  /// A die of one number, put down with a single firm knock.
  std::string DICE_COLLISON_IMPACT_SFX_KEY = "DiceImpact";
  float decreaseVolumeRate = 0.15f;

  /// The count-th knock of the throw under way.
  void OnDiceCollide(float count) const;

 private:
  void OnCreated() override;
};

/// One die: a cube of six pictures that tumbles across the HUD, and knocks as it bounces.
class DiceItem final : public Component {
 public:
  Ref<Animator> diceAnimator;

  /// Every throw ends with that number in front.
  void SetNumber(int diceNumber);

  void Build(ui::Builder& ui, Color body, Color pips);

 private:
  struct Side {
    Ref<ui::Image> core;
    Ref<ui::Image> face;
  };

  void OnLateFrame() override;
  void BuildCube(ui::Builder& ui);

  std::vector<Side> m_sides;
  Color m_body;
  Color m_pips;
};

/// The die that is rolled for a played dice card. Its template is a piece of the HUD, to be put where it lands.
class DiceForCard final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Ingame/DiceForCard";
  static constexpr const char* ReverseDicePath = "Prefabs/Dices/Dice_Reverse_Arena";

  /// Of the die that was rolled last.
  Ref<Animator> diceAnimator;

  void InitDice(uint32_t diceID);
  /// Either way no die is seen until the next roll.
  void Show(bool show);
  /// Rolls it onto that number.
  void SetDiceInfo(const tables::ActionCardData* cardInfo, int diceNumber, UseCardSituation useCardSituation);

  void Build(ui::Builder& ui);

 private:
  Ref<Node> DiceParent;
  Ref<DiceItem> basicDice;
  Ref<DiceItem> reverseDice;
};

void AddDiceTemplates();

}  // namespace orvane::match
