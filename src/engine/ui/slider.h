#pragma once

#include "engine/ui/control.h"

namespace orvane::inline engine::ui {

/// A value in a range, shown from left to right. Disabled, it is a progress bar that the pointer passes by.
class Slider final : public Control, public DragHandler {
 public:
  Signal<float> onChanged;
  bool wholeNumbers = false;

  /// `fill` spans the part of its parent that the value covers, and `knob`, if any, sits at the end of it.
  void SetParts(Box& fill, Box* knob);
  Box* fill() const { return m_fill.Get(); }

  float value() const { return m_value; }
  /// The value is clamped to the range, which is 0 to 1 at first.
  void SetValue(float value, Notify notify = Notify::Yes);
  Tween SlideTo(float target, float seconds);
  float minValue() const { return m_min; }
  float maxValue() const { return m_max; }
  void SetRange(float min, float max);
  float fraction() const { return InverseLerp(m_min, m_max, m_value); }

  void OnGrab(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

 private:
  void ShowValue();

  float m_value = 0;
  float m_min = 0;
  float m_max = 1;
  Ref<Box> m_fill;
  Ref<Box> m_knob;
};

}  // namespace orvane::inline engine::ui
