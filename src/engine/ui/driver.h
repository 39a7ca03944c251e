#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ref.h"
#include "engine/platform/window.h"
#include "engine/scene/component.h"

namespace orvane::inline engine::ui {

/// Thrown when a player could not do what the driver was asked to; it says why.
class OutOfReach : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What to aim at: a node or component, or the active nodes that go by a text. That text is the whole of a label, a
/// node's name, or names from the outside in with any nodes between them, such as "ShopDialog/Buy".
class Aim {
 public:
  Aim(std::string_view text) : m_text(text) {}
  Aim(const std::string& text) : m_text(text) {}
  Aim(const char* text) : m_text(text) {}
  Aim(Node* node) : m_node(node) {}
  Aim(const Component* component) : m_node(component ? component->node() : nullptr) {}
  template <class T>
  Aim(const Ref<T>& target) : Aim(target.Get()) {}

  /// Those of that name in the order of the scene, then those that show it as their text.
  std::vector<Node*> Candidates() const;
  std::string Describe() const;

 private:
  std::string m_text;
  Ref<Node> m_node;
};

/// Plays the part of a player's hand, for tests and scripted play. It works only through the events that a window would
/// send, so what is hidden, covered, off the screen or not interactable cannot be used. Frames pass while it acts.
class Driver {
 public:
  /// `stepFrame` runs one frame; by default, of the App that is current.
  explicit Driver(std::function<void()> stepFrame = {});

  /// The first match that a press would reach, or none.
  static Node* Find(const Aim& aim);
  static bool CanTap(const Aim& aim) { return Find(aim) != nullptr; }
  /// Whether a match is active, reachable or not.
  static bool Shows(const Aim& aim) { return !aim.Candidates().empty(); }
  /// A screen point at which a press reaches it.
  static Vec2 PointOn(const Aim& aim);

  void Tap(const Aim& aim) { TapAt(PointOn(aim)); }
  void TapAt(Vec2 screenPoint);
  /// Presses, moves so many pixels (+y up) over some frames, comes to rest and lets go.
  void Drag(const Aim& aim, Vec2 pixels);
  /// Positive notches scroll towards the start.
  void Wheel(const Aim& aim, float notches);
  /// Turns the wheel over a scroll view, back and then forth, until `wanted` can be tapped.
  void ScrollTo(const Aim& view, const Aim& wanted);
  /// Taps a text field and types over what it holds.
  void Type(const Aim& field, std::string_view text);
  void Back() { Key(WindowEvent::Key::Escape); }
  void Wait(int frames);

  // The steps that those are made of, a frame each.

  void MoveTo(Vec2 screenPoint);
  void Press(Vec2 screenPoint);
  void Release();
  void Key(WindowEvent::Key key, bool shift = false, std::string clipboard = {});
  void Text(std::string text);

 private:
  void Send(WindowEvent event);

  std::function<void()> m_stepFrame;
  Vec2 m_pointer{0};
};

}  // namespace orvane::inline engine::ui
