#pragma once

#include "core/signal.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pointer.h"

namespace orvane::inline client {

/// Reports clicks on an object of the 3D scene, unless any of several reasons to block them holds.
class MouseDownEventChecker final : public Component, public ui::ClickHandler {
 public:
  Signal<> pushEvent;
  /// By default the one on its own node.
  Ref<ui::HitVolume> collider;

  void AddPreventTouchCount();
  void SubtractPreventTouchCount();
  void SetEnableCollider(bool enable);

  void OnPointerClick(const ui::PointerEvent& /*event*/) override { pushEvent(); }

 private:
  int m_preventTouchCount = 0;
};

}  // namespace orvane::inline client
