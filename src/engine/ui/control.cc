/*
 * Turns pointer events into the pressed and hovered state of a control, its signals and its look.
 * Each change of state heads a ramp up or down and reports a changed look; `Shade` later reads the
 * ramps by the clock. Buttons and toggles add what a click does, and a toggle also switches its
 * parts and the other toggles of its set.
 */
#include "engine/ui/control.h"

namespace orvane::inline engine::ui {
namespace {

constexpr float kFeedbackSeconds = 0.08f;
constexpr float kHoverLight = 0.1f;
constexpr float kPressedShade = 0.12f;
constexpr float kPressedShrink = 0.05f;
/// The most that an edge moves in, so that a wide row sinks no more than a button.
constexpr float kPressedTravel = 5;
constexpr float kUnusableGrey = 0.85f;
constexpr float kUnusableShade = 0.65f;

}  // namespace

void Control::Ramp::Head(bool up) {
  // Read before the other fields change, so that a turn midway does not jump: halfway up, the way
  // down starts at 0.5.
  m_from = value();
  m_to = up ? 1 : 0;
  m_since = RealTime();
}

float Control::Ramp::value() const { return Lerp(m_from, m_to, (RealTime() - m_since) / kFeedbackSeconds); }

bool Control::usable() const {
  for (const Node* above = node(); above; above = above->parent()) {
    const Group* group = above->Get<Group>();
    if (group && group->enabled() && !group->interactable()) return false;
  }
  return m_interactable;
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
  if (!usable() || std::exchange(m_pressed, true)) return;
  m_sink.Head(true);
  NoteLookChanged();
  onPress();
}

void Control::OnPointerUp(const PointerEvent& /*event*/) { EndPress(); }

void Control::EndPress() {
  // Both a release and disabling come here, and the exchange lets just the first of them signal.
  if (!std::exchange(m_pressed, false)) return;
  m_sink.Head(false);
  NoteLookChanged();
  onRelease();
}

void Control::OnPointerEnter(const PointerEvent& /*event*/) {
  m_hovered = true;
  m_light.Head(true);
  NoteLookChanged();
}

void Control::OnPointerExit(const PointerEvent& /*event*/) {
  m_hovered = false;
  m_light.Head(false);
  NoteLookChanged();
}

void Control::OnDisabled() {
  m_hovered = false;
  EndPress();
  // After `EndPress`, which sets the sink ramp going: a control that is shown again must not
  // finish an old fade.
  m_light = m_sink = {};
  OnShutOff();
}

void Control::Shade(Shading& shading) const {
  if (m_feedback == Feedback::None) return;
  Paint& paint = shading.paint;
  if (!m_interactable) {
    paint.grey = std::max(paint.grey, kUnusableGrey);
    paint.tint = paint.tint.Shaded(kUnusableShade);
    return;
  }

  const float light = m_light.value() * kHoverLight;
  if (light > paint.overlay.a && usable()) paint.overlay = kWhite.WithAlpha(light);

  const float sink = m_feedback == Feedback::LightAndSink ? m_sink.value() : 0;
  if (sink <= 0) return;
  paint.tint = paint.tint.Shaded(1 - sink * kPressedShade);
  // A box 100 wide shrinks by 0.05, or 2.5 at each side. One 400 wide is held to 10 / 400 = 0.025,
  // which is 5 at each side.
  const float shrink = sink * std::min(kPressedShrink, 2 * kPressedTravel / std::max(box().width(), 1.0f));
  // Moving by centre * shrink while scaling by 1 - shrink keeps the centre where it is.
  shading.warp *= ComposeMatrix(box().worldCenter() * shrink, kNoRotation, Vec3(1 - shrink));
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (usable()) onClick();
}

void Toggle::SetOn(bool on, Notify notify) {
  if (std::exchange(m_on, on) == on) return;
  // Goes through a copy, since switching a part can run handlers that add parts.
  for (const Part& part : std::vector(m_parts)) {
    if (part.node) part.node->SetActive(part.whileOn == on);
  }
  if (const ToggleSet* set = on ? node()->FindAbove<ToggleSet>() : nullptr) {
    for (Toggle* other : set->node()->FindAllBelow<Toggle>(Search::kAll)) {
      // Toggles of a nested set are left alone. Switching off looks for no set, so this goes no
      // deeper.
      if (other != this && other->node()->FindAbove<ToggleSet>() == set) other->SetOn(false, notify);
    }
  }
  if (notify == Notify::Yes) onChanged(on);
}

void Toggle::ShowWhile(bool on, Node& part) {
  m_parts.push_back({&part, on});
  part.SetActive(m_on == on);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  const ToggleSet* set = node()->FindAbove<ToggleSet>();
  const bool mustStayOn = m_on && set && !set->allowNone;
  if (usable() && !mustStayOn) SetOn(!m_on);
}

}  // namespace orvane::inline engine::ui
