#pragma once

#include <vector>

#include "core/log.h"
#include "core/ref.h"
#include "engine/scene/component.h"

// A component hears the pointer by also deriving from one of the handlers below. An event goes to the node under the
// pointer or, going up, to the first one with an enabled handler of its kind.
namespace orvane::inline engine::ui {

struct PointerEvent {
  /// Screen points: pixels from the bottom left.
  Vec2 position{0};
  Vec2 pressPosition{0};
  /// Since the last movement.
  Vec2 delta{0};
  /// In notches, +y away from the player.
  Vec2 wheel{0};
  /// The topmost node under the pointer, now and at the press.
  Ref<Node> hit;
  Ref<Node> pressHit;
  /// The node that took the press.
  Ref<Node> pressed;
  bool dragging = false;
};

/// Makes the pointer find the rectangle of its node, whether or not anything is drawn there.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
};

class PressHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  /// Once for each press, wherever the pointer is by then; early if another node begins to drag.
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class ClickHandler : public virtual PointerHandler {
 public:
  /// A press and a release on this node, with no drag between them.
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Unlike the others, every one of these from the node under the pointer upwards is told.
class HoverHandler : public virtual PointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class DragHandler : public virtual PointerHandler {
 public:
  /// A press that may become a drag, and its release; also when a node below takes the press.
  virtual void OnGrab(const PointerEvent& /*event*/) {}
  virtual void OnLetGo(const PointerEvent& /*event*/) {}
  virtual void OnDragBegin(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnDragEnd(const PointerEvent& /*event*/) {}
};

class WheelHandler : public virtual PointerHandler {
 public:
  virtual void OnWheel(const PointerEvent& event) = 0;
};

template <class Handler>
bool Handles(const Node& node) {
  return std::ranges::any_of(node.components(), [](Component* component) {
    return component->activeAndEnabled() && dynamic_cast<Handler*>(component);
  });
}

/// `node`, or the nearest one above it, that has an enabled `Handler`.
template <class Handler>
Node* HandlerAbove(Node* node) {
  while (node && !Handles<Handler>(*node)) node = node->parent();
  return node;
}

/// Tells the enabled handlers of one node: `Send(event.pressed, &ClickHandler::OnPointerClick, event)`.
template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*message)(const PointerEvent&), const PointerEvent& event) {
  if (!node) return;
  for (Component* component : std::vector(node->components())) {
    Handler* handler = component->activeAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
    if (handler) Guarded([&] { (handler->*message)(event); });
  }
}

}  // namespace orvane::inline engine::ui
