#pragma once

#include <concepts>
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace orvane::inline engine::ui {

class Builder;

/// A lambda that builds the children of a container. It runs inside the call that it is passed to.
class Children {
 public:
  Children() = default;
  template <std::invocable F>
  Children(const F& build)  // NOLINT(google-explicit-constructor)
      : m_lambda(&build), m_call([](const void* lambda) { (*static_cast<const F*>(lambda))(); }) {}

  void operator()() const {
    if (m_call) m_call(m_lambda);
  }

 private:
  const void* m_lambda = nullptr;
  void (*m_call)(const void*) = nullptr;
};

/// What every `Item` can do, whatever its widget.
class ItemBase {
 public:
  Node* node() const { return m_box->node(); }
  Box& box() const { return *m_box; }

 protected:
  ItemBase(Builder& builder, Node& node) : m_builder(&builder), m_box(&Box::Of(node)) {}

  Builder& builder() const { return *m_builder; }
  /// Where its children go.
  Node& holder() const;
  void AddChildren(Children children) const;

  /// These throw where the node lacks the part, which is a mistake in the template.
  LayoutRules& rules() const;
  Graphic& graphic() const;
  Label& firstLabel() const;

  void SetPadding(Insets padding) const;
  void SetGap(Vec2 gap) const;
  void SetColumns(int columns) const;
  void SetBackground(const BoxStyle& style) const;
  void ShowWhile(bool on) const;
  /// The node's control; a node without one becomes a button.
  Control& control() const;

 private:
  Builder* m_builder;
  Box* m_box;
};

/// A node that a `Builder` has just made, with its main component `T`. Its methods chain, and it converts to a `Ref` to
/// the node or to any component on it. It is not meant to be kept.
template <class T>
class Item : public ItemBase {
 public:
  Item(Builder& builder, T& widget) : ItemBase(builder, *widget.node()), m_widget(&widget) {}

  T* operator->() const { return m_widget; }
  T& operator*() const { return *m_widget; }
  template <class U>
  operator Ref<U>() const {  // NOLINT(google-explicit-constructor)
    if constexpr (std::same_as<U, Node>) {
      return node();
    } else if constexpr (std::derived_from<T, U>) {
      return m_widget;
    } else {
      Ref<U> found = node()->template Get<U>();
      if (!found) LogError("{} lacks a component that its template asks for", node()->path());
      return found;
    }
  }

  // The node.

  /// For animation clips, look-ups by path, and tests.
  Item& Name(std::string name) { return node()->name = std::move(name), *this; }
  Item& Hidden(bool hidden = true) { return node()->SetActive(!hidden), *this; }
  Item& Scale(float scale) { return node()->SetLocalScale(scale), *this; }
  Item& Rotate(float degrees) { return node()->SetLocalEuler({0, 0, degrees}), *this; }
  /// Keeps a reference in the middle of a chain, or a second one; to a list, it adds one.
  template <class U>
  Item& Into(Ref<U>& field) {
    return field = operator Ref<U>(), *this;
  }
  template <class U>
  Item& Into(std::vector<Ref<U>>& list) {
    return list.push_back(operator Ref<U>()), *this;
  }
  /// The same for the first label on or below the node, such as a button's caption.
  Item& LabelInto(Ref<Label>& field) { return field = &firstLabel(), *this; }
  /// Adds a component, and goes on with that as the main one: `m_fade = ui.Column(...).With<ui::Group>()`.
  template <class U, class... Args>
  Item<U> With(Args&&... args) {
    return Item<U>(builder(), *node()->template Add<U>(std::forward<Args>(args)...));
  }

  // Its size. Where none is given it follows the content, or stretches across the parent's layout.

  Item& Size(float width, float height) { return box().SetSize({width, height}), *this; }
  Item& Size(float side) { return Size(side, side); }
  Item& Width(float width) { return box().SetWidth(width), *this; }
  Item& Height(float height) { return box().SetHeight(height), *this; }
  Item& MinWidth(float width) { return box().EditHints().minSize.x = width, *this; }
  Item& MinHeight(float height) { return box().EditHints().minSize.y = height, *this; }
  Item& MaxWidth(float width) { return box().EditHints().maxSize.x = width, *this; }
  Item& MaxHeight(float height) { return box().EditHints().maxSize.y = height, *this; }

  // Its place in the parent's layout.

  /// Takes a share of the room that is left along a row or column. Equal shares give equal sizes.
  Item& Grow(float share = 1) { return box().EditHints().grow = share, *this; }
  Item& AlignSelf(Align align) { return box().EditHints().align = align, *this; }

  // Or a place of its own, outside that layout; what code or a tween moves needs one. Offsets are +x right, +y up.

  /// `Anchor(ui::kTopRight, -20, -20)` puts its top right corner 20 inside the parent's.
  Item& Anchor(Vec2 point, float x = 0, float y = 0) { return box().AnchorAt(point, {x, y}), *this; }
  /// Its centre, from the parent's centre.
  Item& At(float x, float y) { return Anchor(kCenter, x, y); }
  /// After `Anchor`: which of its own points sits on the anchor. It turns and scales about that point.
  Item& Pivot(Vec2 point) { return box().SetPivot(point), *this; }
  Item& Fill(Insets insets = {}) { return box().Fill(insets), *this; }
  /// After `Anchor`: `Anchor(ui::kBottom).FillWidth().Height(110)` is a bar along the bottom.
  Item& FillWidth(float margin = 0) { return box().Fill(kHorizontal, margin), *this; }
  Item& FillHeight(float margin = 0) { return box().Fill(kVertical, margin), *this; }

  // Its children. On a scroll view these go to the content.

  /// Builds them. Last in a chain, it lets the settings of a container stand above its content.
  Item& Holds(Children children) { return AddChildren(children), *this; }
  /// One number is for all four sides.
  Item& Padding(Insets insets) { return SetPadding(insets), *this; }
  Item& Padding(float sides, float ends) { return Padding({sides, ends}); }
  Item& Padding(float left, float top, float right, float bottom) { return Padding({left, top, right, bottom}); }
  Item& Gap(float gap) { return Gap(gap, gap); }
  Item& Gap(float x, float y) { return SetGap({x, y}), *this; }
  /// Along the row or column.
  Item& Justify(Align align) { return rules().justify = align, *this; }
  /// Across it.
  Item& AlignItems(Align align) { return rules().align = align, *this; }
  /// Both ways.
  Item& Centered() { return Justify(Align::Center).AlignItems(Align::Center); }
  /// Puts the children of a button or toggle one below the other.
  Item& Vertical() { return rules().flow = Flow::Column, *this; }
  /// Of a grid or a recycling list.
  Item& Columns(int columns) { return SetColumns(columns), *this; }
  Item& Clip() { return node()->template GetOrAdd<Mask>(), *this; }

  // Its look.

  /// A panel behind the content, which also stops the pointer.
  Item& Background(const BoxStyle& style) { return SetBackground(style), *this; }
  /// Of its picture, panel or text.
  Item& Tint(Color color) { return graphic().SetColor(color), *this; }
  /// Of all that is on and below it, through a `Group`.
  Item& Alpha(float alpha) { return node()->template GetOrAdd<Group>()->SetAlpha(alpha), *this; }
  /// These four act on the first label on or below the node.
  Item& TextSize(float size) { return firstLabel().EditStyle().size = size, *this; }
  Item& TextAlign(Vec2 point) { return firstLabel().EditStyle().align = point, *this; }
  Item& OneLine() { return firstLabel().EditStyle().overflow = TextOverflow::Shrink, *this; }
  /// For what a player has written.
  Item& Literal() { return firstLabel().SetLiteral(true), *this; }

  // The pointer. A handler is a method of `owner` or a lambda, and any node can have one.

  template <class O, class F>
  Item& OnClick(const O& owner, F handler) {
    return node()->template GetOrAdd<Button>()->onClick.Add(owner, std::move(handler)), *this;
  }
  template <class O, class F>
  Item& OnPress(const O& owner, F handler) {
    return control().onPress.Add(owner, std::move(handler)), *this;
  }
  template <class O, class F>
  Item& OnRelease(const O& owner, F handler) {
    return control().onRelease.Add(owner, std::move(handler)), *this;
  }
  /// Of a toggle, slider, combo box or text field; the handler takes the new value.
  template <class O, class F>
  Item& OnChanged(const O& owner, F handler) {
    return m_widget->onChanged.Add(owner, std::move(handler)), *this;
  }
  Item& Interactable(bool interactable) { return control().SetInteractable(interactable), *this; }
  Item& Feedback(Control::Feedback feedback) { return control().SetFeedback(feedback), *this; }
  /// Lets the pointer through it and all below it.
  Item& PassThrough() { return node()->template GetOrAdd<Group>()->takesPointer = false, *this; }
  /// Inside a toggle: shown only while that is on, or off.
  Item& WhenOn() { return ShowWhile(true), *this; }
  Item& WhenOff() { return ShowWhile(false), *this; }

 private:
  T* m_widget;
};

}  // namespace orvane::inline engine::ui
