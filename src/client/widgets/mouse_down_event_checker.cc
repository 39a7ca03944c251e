/*
 * Turns the hit volume off with each block and on again when the count returns to 0.
 */
#include "client/widgets/mouse_down_event_checker.h"

namespace orvane::inline client {

void MouseDownEventChecker::AddPreventTouchCount() {
  ++m_preventTouchCount;
  SetEnableCollider(false);
}

void MouseDownEventChecker::SubtractPreventTouchCount() {
  // Held at 0, so a surplus release cannot cancel a later block.
  m_preventTouchCount = std::max(m_preventTouchCount - 1, 0);
  if (m_preventTouchCount == 0) SetEnableCollider(true);
}

void MouseDownEventChecker::SetEnableCollider(bool enable) {
  if (!collider) collider = Get<ui::HitVolume>();
  if (collider) collider->SetEnabled(enable);
}

}  // namespace orvane::inline client
