#pragma once

#include "engine/ui/scroll_view.h"

namespace orvane::inline client {

/// A scroll view with a dead zone: a short drag that stays on the button it began on still clicks that button.
class ScrollUi final : public ui::ScrollView {
 public:
  /// In screen pixels.
  float dragCheckDistance = 24;

  void OnDragBegin(const ui::PointerEvent& event) override;
  void OnDrag(const ui::PointerEvent& event) override;
  void OnDragEnd(const ui::PointerEvent& event) override;

 private:
  bool InDeadZone(const ui::PointerEvent& event) const;

  bool m_scrolling = false;
};

}  // namespace orvane::inline client
