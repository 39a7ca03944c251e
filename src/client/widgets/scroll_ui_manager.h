#pragma once

#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/control.h"

namespace orvane::inline client {

/// A sideways carousel that wraps around, snaps to the item nearest its centre, enlarges it and reports it.
/// Put it on the area that is dragged; `panel` is a child at a place of its own, with the items along it.
class ScrollUIManager : public Component, public ui::DragHandler {
 public:
  Ref<ui::Box> panel;
  /// Where the chosen item rests; without one, the middle of this node.
  Ref<ui::Box> center;
  /// Evenly spaced from the panel's origin, by the derived class.
  std::vector<Ref<ui::Box>> buttonList;
  /// The arrows: back, then on.
  std::vector<Ref<ui::Button>> clickBtn;
  float LerpSpeed = 15;
  /// The chosen item.
  int minButtonNum = 0;

  /// Destroys the items.
  void InitDataBase();
  /// Starts the carousel at `minButtonNum` once `buttonList` is filled. With one item it stands still.
  void SetDataBase();
  void GoToButton(bool next);

  void OnDragBegin(const ui::PointerEvent& event) override;
  void OnDrag(const ui::PointerEvent& event) override;
  void OnDragEnd(const ui::PointerEvent& /*event*/) override { m_dragging = false; }

 private:
  /// Called once whenever the carousel comes to rest.
  virtual void SendMessageFromButton(int buttonIndex) = 0;

  void OnLateFrame() override;
  void ButtonSetting();
  float OffsetFromCenter(const ui::Box& item) const;
  void WrapItems();
  int NearestItem() const;
  void ScaleItems(int enlarged);
  void LerpToBttn(float target);

  float m_spacing = 0;
  bool m_running = false;
  bool m_dragging = false;
  bool m_reported = false;
  bool m_targetNearestButton = true;
};

}  // namespace orvane::inline client
