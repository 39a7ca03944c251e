/*
 * Holds a drag back until it leaves the dead zone, then passes it to `ScrollView`; otherwise its
 * end becomes a click.
 */
#include "client/widgets/scroll_ui.h"

namespace orvane::inline client {

bool ScrollUi::InDeadZone(const ui::PointerEvent& event) const {
  return Distance(event.position, event.pressPosition) < dragCheckDistance && event.pressed && event.hit &&
         event.hit->IsWithin(event.pressed.Get());
}

void ScrollUi::OnDragBegin(const ui::PointerEvent& /*event*/) { m_scrolling = false; }

void ScrollUi::OnDrag(const ui::PointerEvent& event) {
  if (m_scrolling) return ScrollView::OnDrag(event);
  if (InDeadZone(event)) return;
  // Stays set until the next drag begins, so coming back to the button no longer clicks it.
  m_scrolling = true;
  ScrollView::OnDragBegin(event);
}

void ScrollUi::OnDragEnd(const ui::PointerEvent& event) {
  if (m_scrolling) return ScrollView::OnDragEnd(event);
  ui::Send(event.pressed, &ui::ClickHandler::OnPointerClick, event);
}

}  // namespace orvane::inline client
