#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/callback.h"
#include "core/ref.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace orvane::inline engine {

/// A piece of behaviour on a node, made by `Node::Add`. Override the `On...` hooks that it needs; the constructor runs
/// before there is a node. A component that is pinned past its end keeps an empty, inactive node, so it stays harmless.
class Component : public Tracked {
 public:
  ~Component() override;

  Node* node() const { return m_node; }
  /// Short for the same calls on the node.
  void SetActive(bool active) { m_node->SetActive(active); }
  bool activeSelf() const { return m_node->activeSelf(); }
  bool active() const { return m_node->active(); }
  template <class T>
  T* Get() const {
    return m_node->Get<T>();
  }

  /// A disabled component gets no `OnFrame`, but its routines go on.
  void SetEnabled(bool enabled);
  bool enabled() const { return m_enabled; }
  bool activeAndEnabled() const { return m_enabled && !m_doomed && active(); }
  /// Whether drawing looks for it in the whole tree, as it does for renderers, lights and cameras.
  bool drawn() const { return m_drawn; }
  /// Disables this component at once and takes it off its node at the end of the frame.
  void DestroyComponent();

  /// Runs the routine as far as its first wait. It dies silently when the node is deactivated or destroyed, and on an
  /// inactive node it never starts. The name is only for `StopRoutines`.
  RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
  /// Starts a coroutine lambda and keeps its captures alive: `StartRoutine([this]() -> Routine { ... })`.
  template <class Body>
    requires std::is_invocable_r_v<Routine, Body&>
  RoutineHandle StartRoutine(Body body, std::string_view name = {}) {
    return StartRoutine(RunBody(std::move(body)), name);
  }
  void StopRoutines(std::string_view name);
  void StopRoutines();
  /// A routine that calls `action` after so many game seconds; in the next frame for 0 or less.
  RoutineHandle CallAfter(float seconds, Action action);

 protected:
  Component() = default;
  struct Drawn {};
  /// For a component that drawing looks for, so that its walk of the tree passes over the subtrees that hold none.
  explicit Component(Drawn /*drawn*/) : m_drawn(true) {}

 private:
  friend class Node;
  friend class Scene;

  // The hooks are private so that an override never has to wonder whether to call this class's version.

  /// Once, when the node is first active (even if the component is disabled), after its template has filled the fields.
  /// Of the components that wake together, parents come first, and all are created before any is enabled.
  virtual void OnCreated() {}
  /// Whenever it becomes enabled on an active node.
  virtual void OnEnabled() {}
  /// Once, before its first `OnFrame`.
  virtual void OnStarted() {}
  /// Every frame while enabled and active. It costs nothing unless overridden.
  virtual void OnFrame() { m_frameHook.used = false; }
  /// The same, after routines, tweens and animators.
  virtual void OnLateFrame() { m_lateFrameHook.used = false; }
  /// At once when it is disabled, or its node or one above is deactivated or destroyed.
  virtual void OnDisabled() {}
  /// At the end of the frame of its destruction, if it was ever created. All that goes with it can still be reached.
  virtual void OnDestroyed() {}
  /// A child was added, removed, destroyed or reordered, or its own active flag changed. Also on inactive nodes.
  virtual void OnChildrenChanged() {}
  /// The node has a new parent. Also on inactive nodes.
  virtual void OnParentChanged(Keep /*kept*/) {}
  virtual void OnAppPaused(bool /*paused*/) {}
  virtual void OnAppFocused(bool /*focused*/) {}
  virtual void OnAppQuit() {}

  /// Whether a per-frame hook is overridden (assumed until the default has run) and is on the scene's list.
  struct FrameHook {
    bool used = true;
    bool listed = false;
  };

  template <class Body>
  static Routine RunBody(Body body) {
    co_await body();
  }

  void EnsureCreated();
  void RefreshLifeCycle();

  Node* m_node = nullptr;
  Pin m_nodeMemory;
  std::vector<std::shared_ptr<RoutineRun>> m_routines;
  FrameHook m_frameHook;
  FrameHook m_lateFrameHook;
  bool m_enabled = true;
  bool m_created = false;
  bool m_started = false;
  bool m_running = false;
  bool m_doomed = false;
  bool m_toldOfDestruction = false;
  bool m_drawn = false;
};

}  // namespace orvane::inline engine
