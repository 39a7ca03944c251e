#pragma once

#include <deque>

#include "core/signal.h"
#include "engine/platform/window.h"
#include "engine/ui/pointer.h"

namespace orvane::inline engine::ui {

/// A component that can have the keyboard.
class KeyHandler {
 public:
  virtual ~KeyHandler() = default;
  virtual void OnKey(const WindowEvent& event) = 0;
  virtual void OnText(std::string_view text) = 0;
  virtual void OnFocusLost() = 0;
};

/// The pointer and the keys of an App. Events wait for the start of the next frame, and a press and its release never
/// share one.
class Input : public Tracked {
 public:
  /// Escape, unless a text field has taken it.
  Signal<> onBack;
  /// With what the player has copied or cut, for the system's clipboard.
  Signal<std::string_view> onCopy;
  /// While false no widget and no 3D box hears of a new press or the wheel. The readings below go on.
  bool enabled = true;

  static Input& Current();
  Input();

  void Post(WindowEvent event) { m_queue.push_back(std::move(event)); }

  /// In pixels from the bottom left of the screen.
  Vec2 pointer() const { return m_event.position; }
  bool held() const { return m_held; }
  /// These are true for the one frame in which it happened.
  bool justPressed() const { return m_frame.pressed; }
  bool justReleased() const { return m_frame.released; }
  bool backPressed() const { return m_frame.back; }

  /// Gives the keyboard to a component that is a `KeyHandler`, or to none. A press elsewhere takes it away.
  void SetFocus(Component* component);
  Component* focus() const { return m_focus.Get(); }

 private:
  struct FrameFlags {
    bool pressed = false;
    bool released = false;
    bool back = false;
  };

  void Pump();
  void Dispatch(const WindowEvent& event);
  void MoveTo(Vec2 windowPoint);
  void Aim();
  void Press();
  void Drag();
  void Release();
  void EndPress();
  void DispatchKey(const WindowEvent& event);
  KeyHandler* keyHandler() const { return dynamic_cast<KeyHandler*>(m_focus.Get()); }

  std::deque<WindowEvent> m_queue;
  PointerEvent m_event;
  FrameFlags m_frame;
  bool m_inWindow = false;
  bool m_held = false;
  /// Who is still owed the end of the present press.
  Ref<Node> m_awaitingUp;
  Ref<Node> m_awaitingClick;
  Ref<Node> m_grabbed;
  std::vector<Ref<Node>> m_hovered;
  Ref<Component> m_focus;
};

}  // namespace orvane::inline engine::ui
