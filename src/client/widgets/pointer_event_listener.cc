/*
 * Follows one press at a time. `OnPointerDown` looks upwards from the hit node for a listener and
 * remembers it, `OnFrame` sends it drags, and `OnPointerUp` sends the release and forgets it. All
 * three messages pass through the virtual `SendMessage`.
 */
#include "client/widgets/pointer_event_listener.h"

namespace orvane::inline client {

IPointerEventListener* PointerEventListener::GetPointerEventListener(NodeArg object) {
  return object ? object->FindAbove<IPointerEventListener>() : nullptr;
}

IPointerEventListener* PointerEventListener::currentSelectedObject() const {
  return dynamic_cast<IPointerEventListener*>(m_selected.Get());
}

void PointerEventListener::OnPointerDown(const ui::PointerEvent& event) {
  IPointerEventListener* listener = GetPointerEventListener(event.pressHit);
  // While one press is held, further ones are ignored.
  if (m_isPressed || !listener) return;
  m_isPressed = true;
  // A cast sideways, as the interface does not derive from `Component`, which the stored reference
  // needs.
  m_selected = dynamic_cast<Component*>(listener);
  SendMessage(*listener, PointerEventType::OnPointerDown);
}

void PointerEventListener::OnFrame() {
  if (IPointerEventListener* selected = currentSelectedObject()) OnPointerDragEvent(*selected);
}

void PointerEventListener::OnPointerUp(const ui::PointerEvent& /*event*/) {
  // Ignores a release without a recorded press, as after `OnDisabled`.
  if (!std::exchange(m_isPressed, false)) return;
  if (IPointerEventListener* selected = currentSelectedObject()) Guarded([&] { OnPointerUpEvent(*selected); });
  // Cleared last, so `currentSelectedObject` still answers during the release handler.
  m_selected = nullptr;
}

void PointerEventListener::OnDisabled() {
  m_isPressed = false;
  m_selected = nullptr;
}

void PointerEventListener::OnPointerUpEvent(IPointerEventListener& selected) {
  SendMessage(selected, PointerEventType::OnPointerUp);
}

void PointerEventListener::OnPointerDragEvent(IPointerEventListener& selected) {
  SendMessage(selected, PointerEventType::OnPointerDrag);
}

void PointerEventListener::SendMessage(IPointerEventListener& listener, PointerEventType type) {
  switch (type) {
    case PointerEventType::OnPointerDown: return listener.OnPointerDown();
    case PointerEventType::OnPointerUp: return listener.OnPointerUp();
    case PointerEventType::OnPointerDrag: return listener.OnPointerDrag();
  }
}

}  // namespace orvane::inline client
