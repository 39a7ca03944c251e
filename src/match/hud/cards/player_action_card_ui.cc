/*
 * Ties a card in the hand to its rules data, and hands its presses, drags and releases to the hand
 * above it.
 */
#include "match/hud/cards/player_action_card_ui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "match/hud/cards/game_player_info_action_card_ui.h"

namespace orvane::match {

void PlayerActionCardUi::SetCardData(rules::PlayerCardDataPtr cardData) {
  m_data = std::move(cardData);
  // The data is read at once, so it must not be null.
  SetCardInfo(m_data->tableData);
}

void PlayerActionCardUi::ChangeInto(rules::PlayerCardDataPtr cardData, Action onEnd) {
  m_data = std::move(cardData);
  PlayChangeAnimation(m_data->tableData, std::move(onEnd));
}

void PlayerActionCardUi::OnPointerDown() {
  hand().OnPointerDown(*this);
  Describe(onPress);
}

void PlayerActionCardUi::OnPointerUp() {
  hand().OnPointerUp();
  OnRelease();
}

void PlayerActionCardUi::OnPointerDrag() { hand().OnPointerDrag(); }

GamePlayerInfoActionCardUi& PlayerActionCardUi::hand() const {
  // The result is not checked: a card has to sit below its hand before the pointer reaches it.
  return *node()->FindAbove<GamePlayerInfoActionCardUi>();
}

void PlayerActionCardUi::Describe(const Signal<const tables::ActionCardData*>& signal) const {
  const tables::ActionCardData* card = actionCardData();
  if (card && !card->cardInfoAlias.empty()) signal(card);
}

void CardPointerEventListener::OnPointerDown(const ui::PointerEvent& event) {
  ui::PointerEvent aimed = event;
  // With middles 25 and 35 away, the first card takes the press. On a tie the card found earlier
  // keeps it, and with no card hit the event goes on as it came.
  float nearest = ui::kUnlimited;
  for (const Node* hit : ui::WidgetsAt(event.position)) {
    const auto* card = hit->FindAbove<PlayerActionCardUi>();
    if (!card) continue;
    const float distance = Distance(ui::LocalToScreen(*card->node()), event.position);
    if (distance >= nearest) continue;
    nearest = distance;
    aimed.pressHit = card->node();
  }
  PointerEventListener::OnPointerDown(aimed);
}

}  // namespace orvane::match
