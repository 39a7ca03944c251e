#pragma once

#include "client/theme/kit.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::match {

/// An action card as it is printed, face up or face down. Every card of the HUD is one of these.
///
///     m_card = ui.Embed<PlayerActionCardUiMinor>(240.0f);
class PlayerActionCardUiMinor final : public Component {
 public:
  /// Without a card the face is blank.
  void SetCardData(const tables::ActionCardData* card, bool showBack = false);
  void ShowBack(bool showBack);
  /// Words of another rule book, such as an event mode's, on the same card.
  void SetTexts(std::string_view name, std::string_view text);
  /// Burns it away, from 0, whole, to 1. At 0 its name shows again too.
  void SetDissolve(float amount);
  Tween Dissolve(float seconds);
  /// Catches fire: the name goes up first, the dice a little before the rest of the card.
  Tween Burn(float seconds, float diceSeconds, float nameSeconds);

  const tables::ActionCardData* actionCardData() const { return m_card; }
  bool isShowBack() const { return backObj->activeSelf(); }

  void Build(theme::Kit& ui, float width);

 private:
  void ShowWords(bool shown);
  void ShowDice();
  void PaintBack();
  void SetDissolve(float artAmount, float diceAmount);

  const tables::ActionCardData* m_card = nullptr;
  Ref<theme::GameCard> frontObj;
  Ref<Node> backObj;
  Ref<ui::Image> m_backFrame;
  Ref<ui::Image> m_backEmblem;
  std::vector<Ref<ui::Image>> m_dice;
};

}  // namespace orvane::match
