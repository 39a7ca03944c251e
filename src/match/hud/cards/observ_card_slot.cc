/*
 * Gives a spectator a checkbox that shows or hides the given hands together, by way of a group on
 * each.
 */
#include "match/hud/cards/observ_card_slot.h"

#include "client/theme/texts.h"
#include "match/hud/hud_style.h"
#include "match/scene/game_modes.h"

namespace orvane::match {

void ObservCardSlot::Build(theme::Kit& ui, const std::vector<Ref<Node>>& hands) {
  m_hands = hands;
  // Where a player has the history.
  ui.Root().Anchor(ui::kTopLeft, theme::kMargin, -(theme::kMargin * 1.5f + kTurnCounterSize.y)).Hidden(!IsSpectator());
  ui.Panel().Padding(theme::kGap, 10).Holds([&] {
    ui.Checkbox(Etc("ObserverShowCards")).Name("ShowHands").OnChanged(this, &ObservCardSlot::ShowHands);
  });
}

void ObservCardSlot::OnStarted() { ShowHands(false); }

void ObservCardSlot::ShowHands(bool show) {
  for (const Ref<Node>& hand : m_hands) {
    ui::Group& group = *hand->GetOrAdd<ui::Group>();
    group.SetAlpha(show ? 1 : 0);
    // Alpha alone only makes a hand invisible. Its cards would still take the pointer.
    group.takesPointer = show;
  }
}

}  // namespace orvane::match
