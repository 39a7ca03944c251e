#pragma once

#include <vector>

#include "match/hud/cards/player_action_card_ui_minor.h"

namespace orvane::match {

enum class DeckSettingPlayer { LocalPlayer, Enemy };

/// Shows the five cards that a seat has brought, and sends them to its side. It places itself, and starts hidden.
class InGameDeckSettingUi final : public Component {
 public:
  /// A short deck is filled up with the plain dice card.
  void BindActionCardIDs(std::vector<uint32_t> cardIDs);
  void StartAnimation(Action onEnd, DeckSettingPlayer deckSettingPlayer);

  void Build(theme::Kit& ui);

 private:
  Sequence Reveal(PlayerActionCardUiMinor& card, int place);
  Sequence FlyToPile(PlayerActionCardUiMinor& card, bool isEnemy);
  void OnAnimCardShowingComplete(bool isEnemy, Action onEnd);

  std::vector<Ref<PlayerActionCardUiMinor>> deckSettingCardUIs;
  Ref<Node> myDeckTransform;
  Ref<Node> enemyDeckTransform;
  Ref<ui::Group> m_band;
  Ref<ui::Label> m_title;
  Ref<ui::Image> m_insertBurst;
};

}  // namespace orvane::match
