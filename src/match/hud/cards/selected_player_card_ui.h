#pragma once

#include "match/hud/cards/action_card_ui.h"

namespace orvane::tables {
struct SkillPresetData;
}

namespace orvane::match {

class DiceForCard;

/// Shows the card that a player has just played, with the roll of a dice card, and then how it turned out.
class SelectedPlayerCardUi final : public Component {
 public:
  /// How long a card takes to fly here from the hand.
  static constexpr float MOVE_ANIM_PLAY_TIME = 0.5f;
  using CardRow = tables::ActionCardData;

  /// Where the card lies.
  Ref<Node> selectedCardObj;

  void InitDiceForCard(uint32_t diceId);
  void Clear();

  /// Ends when the die has landed or the card could be read.
  void SetSelectedCard(const CardRow* card, int diceNumber, rules::CardUseStatus useStatus, UseCardSituation situation,
                       Action onEnd);
  /// Without a roll, whatever the card.
  void SetSelectedCard(const CardRow* card, Action onEnd);
  void SetSelectedDiceCard(const CardRow* card, int diceNumber, UseCardSituation situation, Action onEnd);
  void SetSelectedCardWithRotateAnimation(ActionCardUI& actionCardUI, Action onEnd);
  /// The name and the text that the card shown bears, in place of its own.
  void SetCardTexts(std::string_view name, std::string_view text) { m_card->SetTexts(name, text); }
  /// What holds the die, beside the card; a mode may move it to a place of its own on the screen.
  Node* dicePivot() const { return m_dicePlace.Get(); }

  /// An effect for the moment at which the card is stopped. It replaces any that is held.
  void LoadCardFailSkillEffect(const tables::SkillPresetData* presetData);
  void LoadCardFailSkillEffect(std::string_view path);
  /// Shows success, failure or destruction, and then deactivates. After a roll it ends at once.
  void PostAnimSelectedCard(rules::CardUseStatus useStatus, Action onEnd, bool isKeepCard = false);
  void DeactivateObject(bool isKeepCard = false);

  void AnimFadeOutCanvasGroup(float delayTime, float destAlpha, float time, Action onEnd);
  void AnimFadeInCanvasGroup(float destAlpha, float time, Action onEnd);

  void Build(theme::Kit& ui, bool localPlayer);

 private:
  void InitSelectCard(const CardRow* card);
  void WaitForDice(Action onEnd);
  Sequence PlayOutcome(rules::CardUseStatus useStatus, bool isKeepCard);

  Ref<DiceForCard> diceForCard;
  Ref<Node> m_dicePlace;
  Ref<ui::Group> m_canvasGroup;
  Ref<ui::Group> m_body;
  Ref<PlayerActionCardUiMinor> m_card;
  Ref<ui::Image> m_halo;
  Ref<ui::Image> m_burst;
  Sprite m_cardFailedSkillEffect;
  bool m_awaitsOutcome = false;
};

}  // namespace orvane::match
