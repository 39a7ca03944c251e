/*
 * Starts the tweens of boxes, graphics, groups, images and sliders. Most pair a getter with the
 * ordinary setter, under an owner and a name. The lambdas point at their object without owning it,
 * so they may run only while it lives.
 */
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace orvane::inline engine::ui {
namespace {

Tween MoveAnchoredAlong(Box& box, Direction axis, float target, float seconds) {
  const auto set = [&box, axis](float value) {
    // The position is read afresh at each step and just one axis replaced, so moves along x and y
    // can run together without undoing each other.
    Vec2 position = box.anchoredPosition();
    position[axis] = value;
    box.SetAnchoredPosition(position);
  };
  return TweenValue(
      {box.node(), axis == kHorizontal ? "position.x" : "position.y"},
      [&box, axis] { return box.anchoredPosition()[axis]; }, set, target, seconds);
}

}  // namespace

// Anchored moves belong to the node, so that they and its other moves replace each other.
Tween Box::MoveAnchoredTo(Vec2 position, float seconds) {
  return TweenValue(
      {node(), "position"}, [this] { return anchoredPosition(); }, [this](Vec2 value) { SetAnchoredPosition(value); },
      position, seconds);
}

Tween Box::MoveAnchoredXTo(float x, float seconds) { return MoveAnchoredAlong(*this, kHorizontal, x, seconds); }

Tween Box::MoveAnchoredYTo(float y, float seconds) { return MoveAnchoredAlong(*this, kVertical, y, seconds); }

Tween Box::ResizeTo(Vec2 target, float seconds) {
  // The size belongs to the box itself, unlike the anchored moves, which belong to its node.
  return TweenValue({this, "size"}, [this] { return size(); }, [this](Vec2 value) { SetSize(value); }, target, seconds);
}

// The qualified name is needed: a plain FadeTo would find this member and not the free function.
Tween Graphic::FadeTo(float alpha, float seconds) { return engine::FadeTo(this, alpha, seconds); }

Tween Graphic::ColorTo(Color target, float seconds) { return engine::ColorTo(this, target, seconds); }

Tween Group::FadeTo(float alpha, float seconds) { return engine::FadeTo(this, alpha, seconds); }

Tween Image::FillTo(float amount, float seconds) {
  return TweenValue(
      {this, "fill"}, [this] { return m_fillAmount; }, [this](float value) { SetFillAmount(value); }, amount, seconds);
}

Tween Slider::SlideTo(float target, float seconds) {
  return TweenValue(
      {this, "value"}, [this] { return value(); }, [this](float step) { SetValue(step); }, target, seconds);
}

}  // namespace orvane::inline engine::ui
