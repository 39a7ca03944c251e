#include "engine/ui/scroll_view.h"

#include "engine/ui/canvas.h"

namespace orvane::inline engine::ui {
namespace {

constexpr float kWheelStep = 130;
/// Rates of exponential decay, per second.
constexpr float kWheelRate = 18;
constexpr float kFlingFriction = 2.8f;
constexpr float kOvershootFriction = 35;
constexpr float kSpringRate = 14;
constexpr float kVelocityMemory = 25;
/// How much of the pointer's movement the content follows beyond an end.
constexpr float kOvershootGive = 0.35f;
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.5f;

/// How far along the axis the size of a pixel is measured.
constexpr float kMeasuredUnits = 4096;

constexpr float kBarThickness = 6;
constexpr float kShortestBar = 40;

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

/// The part of `distance` to cover in this frame; all of it once it is too small to see.
float Approach(float distance, float rate, float seconds) {
  return std::abs(distance) < kRestingDistance ? distance : distance * (1 - Decay(rate, seconds));
}

}  // namespace

void ScrollView::SetContent(Box& content, Direction axis) {
  m_content = &content;
  m_axis = axis;
  content.AnchorAt(kTopLeft);
  content.Fill(Across(axis));
}

float ScrollView::offset() const {
  return Along(m_content->node()->localPosition()) + StartAlong() - Along(Vec2(box().rect().x, box().rect().max().y));
}

float ScrollView::StartAlong() const { return Along(Vec2(m_content->rect().x, m_content->rect().max().y)); }

void ScrollView::SetOriginFromStart(float distance) {
  const float length = m_content->size()[m_axis];
  const float fraction = length > 0 ? std::clamp(distance / length, 0.0f, 1.0f) : 0;
  Vec2 pivot = m_content->pivot();
  pivot[m_axis] = m_axis == kVertical ? 1 - fraction : fraction;
  if (pivot == m_content->pivot()) return;
  const float before = StartAlong();
  m_content->SetPivot(pivot);
  MoveBy(before - StartAlong());
}

void ScrollView::SetContentLength(float length) {
  const float before = StartAlong();
  m_content->SetLength(m_axis, length);
  MoveBy(before - StartAlong());
}

float ScrollView::maxOffset() const { return std::max(m_content->size()[m_axis] - viewLength(), 0.0f); }

float ScrollView::Overshoot(float at) const { return m_bounded ? at - std::clamp(at, 0.0f, maxOffset()) : 0; }

void ScrollView::MoveBy(float distance) {
  if (distance == 0) return;
  const Vec2 step = m_axis == kVertical ? Vec2(0, distance) : Vec2(-distance, 0);
  m_content->SetAnchoredPosition(m_content->anchoredPosition() + step);
}

void ScrollView::ScrollTo(float target) {
  box().LayoutNow();
  StopMoving();
  MoveBy(std::clamp(target, 0.0f, maxOffset()) - offset());
}

void ScrollView::CenterOn(const Box& item) {
  box().LayoutNow();
  ScrollTo(offset() + Along(box().rect().center() - Vec2(node()->ToLocal(item.worldCenter()))));
}

float ScrollView::normalizedPosition() const {
  const float fromStart = InverseLerp(0, maxOffset(), offset());
  return m_axis == kVertical ? 1 - fromStart : fromStart;
}

void ScrollView::SetNormalizedPosition(float position) {
  box().LayoutNow();
  ScrollTo((m_axis == kVertical ? 1 - position : position) * maxOffset());
}

// What a coast had not shown yet is shown, so that it stops where it would have without waiting for whole pixels.
void ScrollView::StopMoving() {
  m_velocity = m_wheelDistance = 0;
  MoveBy(std::exchange(m_unshown, 0.0f));
}

void ScrollView::OnGrab(const PointerEvent& /*event*/) {
  StopMoving();
  m_grabbed = true;
  pointerAction(false);
}

void ScrollView::OnLetGo(const PointerEvent& /*event*/) {
  if (std::exchange(m_grabbed, false)) pointerAction(true);
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  m_dragging = true;
  m_dragPoint = Along(ScreenToLocal(*node(), event.pressPosition).value_or(Vec2(0)));
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const auto point = ScreenToLocal(*node(), event.position);
  if (!m_dragging || !point) return;
  const float distance = Along(*point) - std::exchange(m_dragPoint, Along(*point));
  m_draggedThisFrame += distance;

  const float overshootBefore = Overshoot(offset());
  MoveBy(distance);
  MoveBy((overshootBefore - Overshoot(offset())) * (1 - kOvershootGive));
}

void ScrollView::OnDragEnd(const PointerEvent& /*event*/) { m_dragging = false; }

void ScrollView::OnWheel(const PointerEvent& event) {
  m_velocity = 0;
  m_wheelDistance += (m_axis == kVertical ? -event.wheel.y : event.wheel.x - event.wheel.y) * kWheelStep;
}

void ScrollView::OnDisabled() {
  m_dragging = false;
  StopMoving();
  OnLetGo({});
}

float ScrollView::UnitsPerPixel() const {
  const Canvas* canvas = node()->FindAbove<Canvas>();
  if (!canvas || canvas->root().space == Canvas::Space::World) return 0;
  // Measured over a long way, so that the rounding of the two screen points, hundreds of pixels from the corner, is a
  // tiny part of it: over a unit it would make every whole-pixel step off by a ten-thousandth of a pixel or more.
  const Vec2 step = (m_axis == kVertical ? Vec2(0, 1) : Vec2(1, 0)) * kMeasuredUnits;
  const float pixels = Length(LocalToScreen(*node(), step) - LocalToScreen(*node())) / kMeasuredUnits;
  return pixels > 0 ? 1 / pixels : 0;
}

// While it coasts, the content goes as it would, but is shown moved by whole pixels: what a frame would show of a
// pixel waits, less than half a pixel behind or ahead, until it adds up to one. Drawn where edges and baselines are put
// on whole pixels, that shows the same as a move by the fraction, and the cells that it moved are drawn as they were,
// moved, without a walk. The frame in which it comes to rest shows all that waited, so it rests exactly where it would.
void ScrollView::Coast(float seconds) {
  const float shown = offset();
  const float at = CoastFreely(shown + m_unshown, seconds);
  const bool stillMoving = m_wheelDistance != 0 || m_velocity != 0 || Overshoot(at) != 0;
  const float unitsPerPixel = UnitsPerPixel();
  float step = at - shown;
  if (stillMoving && unitsPerPixel > 0) step = std::round(step / unitsPerPixel) * unitsPerPixel;
  m_unshown = stillMoving ? at - (shown + step) : 0;
  MoveBy(step);
}

float ScrollView::CoastFreely(float from, float seconds) {
  float at = from;
  if (m_bounded) m_wheelDistance = std::clamp(m_wheelDistance, std::min(-at, 0.0f), std::max(maxOffset() - at, 0.0f));
  const float wheelStep = Approach(m_wheelDistance, kWheelRate, seconds);
  m_wheelDistance -= wheelStep;
  at += wheelStep + m_velocity * seconds;

  m_velocity *= Decay(Overshoot(at) == 0 ? kFlingFriction : kOvershootFriction, seconds);
  if (std::abs(m_velocity) < kRestingSpeed) m_velocity = 0;
  return at - Approach(Overshoot(at), kSpringRate, seconds);
}

void ScrollView::OnLateFrame() {
  const bool contentChanged = m_content->needsLayout();
  if (contentChanged || box().needsLayout()) box().LayoutNow();

  const float seconds = UnscaledDeltaTime();
  const float dragged = std::exchange(m_draggedThisFrame, 0);
  if (!m_dragging) {
    Coast(seconds);
  } else if (seconds > 0) {
    m_velocity = Mix(dragged / seconds, m_velocity, Decay(kVelocityMemory, seconds));
  }

  const bool moved = offset() != m_lastOffset;
  const bool resized = std::exchange(m_lastSize, box().size()) != box().size();
  if (moved || resized || contentChanged) OnViewChanged();
  m_lastOffset = offset();
  if (moved) onScrolled();
}

void ScrollView::DrawInFront(DrawList& list, const Paint& paint) const {
  if (!m_bounded || maxOffset() < 1) return;
  const float view = viewLength();
  const float length = std::max(view * view / (view + maxOffset()), std::min(kShortestBar, view));
  const float start = (view - length) * InverseLerp(0, maxOffset(), offset());
  const Rect& rect = box().rect();
  const Rect bar = m_axis == kVertical
                       ? Rect{rect.max().x - kBarThickness, rect.max().y - start - length, kBarThickness, length}
                       : Rect{rect.x + start, rect.y, length, kBarThickness};
  list.DrawBox(bar, {.fill = m_barColor, .radius = kBarThickness}, paint);
}

}  // namespace orvane::inline engine::ui
