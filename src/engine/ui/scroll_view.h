#pragma once

#include "core/signal.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace orvane::inline engine::ui {

/// A window onto a larger child that drags, flings and the wheel move along one axis. Code may move the content too.
/// Disabled, it stands still.
class ScrollView : public Widget, public DragHandler, public WheelHandler {
 public:
  Signal<> onScrolled;
  /// False when the pointer goes down anywhere in the view, and true when it comes up again.
  Callback<void(bool)> pointerAction;
  /// Without it the content may go beyond its ends and stay there.
  bool bounded() const { return m_bounded; }
  void SetBounded(bool bounded) { Change(m_bounded, bounded); }
  /// Of the thin bar that shows the position, when there is anything to scroll.
  Color barColor() const { return m_barColor; }
  void SetBarColor(Color color) { Change(m_barColor, color); }

  /// Anchors `content`, a child, at the top or left; there its anchored position is zero.
  void SetContent(Box& content, Direction axis);
  Box& content() const { return *m_content; }
  Direction axis() const { return m_axis; }

  /// How far the content has moved up or left from its start, and how far it can.
  float offset() const;
  float maxOffset() const;
  /// These settle the layout first, and end a fling.
  void ScrollTo(float target);
  void ScrollToStart() { ScrollTo(0); }
  virtual void ScrollToEnd() { ScrollTo(kUnlimited); }
  /// Brings something in the content to the middle of the view, or as near as the ends allow.
  void CenterOn(const Box& item);
  /// 0 at the left or the bottom, 1 at the right or the top.
  float normalizedPosition() const;
  void SetNormalizedPosition(float position);
  void StopMoving();

  void OnGrab(const PointerEvent& event) override;
  void OnLetGo(const PointerEvent& event) override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;
  void DrawInFront(DrawList& list, const Paint& paint) const override;

 protected:
  float viewLength() const { return box().size()[m_axis]; }
  /// Moves the content as it is, leaving a drag or a fling to go on from there.
  void MoveBy(float distance);
  /// How far the content's own origin lies from its start along the axis: none, unless it was moved.
  float originFromStart() const { return StartAlong(); }
  /// Moves the content's origin, leaving the content where it is: a list whose cells are placed from the origin keeps
  /// the numbers of their places small by keeping it near the view.
  void SetOriginFromStart(float distance);
  /// Leaves the content's start where it is.
  void SetContentLength(float length);
  /// Called in each frame in which the view has moved, or its size or its content has changed.
  virtual void OnViewChanged() {}

 private:
  void OnLateFrame() final;
  void OnDisabled() final;

  /// A point of the view as a distance in the direction of growing offsets.
  float Along(Vec2 localPoint) const { return m_axis == kVertical ? localPoint.y : -localPoint.x; }
  /// Where the content starts in its own coordinates, as a distance along the axis from its origin.
  float StartAlong() const;
  /// How far the content at `at` lies beyond an end.
  float Overshoot(float at) const;
  /// Of the content, along the axis on the screen; 0 where pixels do not count.
  float UnitsPerPixel() const;
  void Coast(float seconds);
  /// Where a coast from `from` takes the content in `seconds`.
  float CoastFreely(float from, float seconds);

  bool m_bounded = true;
  Color m_barColor = kWhite.WithAlpha(0.22f);
  Ref<Box> m_content;
  Direction m_axis = kVertical;
  bool m_grabbed = false;
  bool m_dragging = false;
  float m_dragPoint = 0;
  float m_draggedThisFrame = 0;
  float m_velocity = 0;
  float m_wheelDistance = 0;
  /// How far a coast has taken the content beyond where it is shown, less than half a pixel.
  float m_unshown = 0;
  float m_lastOffset = 0;
  Vec2 m_lastSize{0};
};

}  // namespace orvane::inline engine::ui
