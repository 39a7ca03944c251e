/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a knob. Dragging runs
 * the other way, from a pointer position on the fill's parent to a value.
 */
#include "engine/ui/slider.h"

#include "engine/ui/canvas.h"

namespace orvane::inline engine::ui {

void Slider::SetParts(Box& fill, Box* knob) {
  m_fill = &fill;
  m_knob = knob;
  ShowValue();
}

void Slider::SetValue(float value, Notify notify) {
  // Progress is often a quotient, and 0 of 0 must not poison the layout.
  if (std::isnan(value)) value = m_min;
  value = std::clamp(wholeNumbers ? std::round(value) : value, m_min, m_max);
  if (std::exchange(m_value, value) == value) return;
  ShowValue();
  if (notify == Notify::Yes) onChanged(value);
}

void Slider::SetRange(float min, float max) {
  m_min = min;
  // A reversed range shrinks to the single point `min`, as std::clamp needs ordered bounds.
  m_max = std::max(min, max);
  SetValue(m_value);
  // SetValue returns early for an unchanged value, yet 5 moves from 1/2 to 1/4 when 0 to 10
  // becomes 0 to 20.
  ShowValue();
}

void Slider::ShowValue() {
  const Vec2 end(fraction(), kCenter.y);
  if (m_fill) m_fill->SetAnchors(kBottomLeft, {end.x, 1});
  if (m_knob) m_knob->SetAnchors(end, end);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!usable() || !m_fill) return;
  const Box& track = Box::Of(*m_fill->node()->parent());
  if (const auto point = ScreenToLocal(*track.node(), event.position)) {
    SetValue(Mix(m_min, m_max, InverseLerp(track.rect().x, track.rect().max().x, point->x)));
  }
}

}  // namespace orvane::inline engine::ui
