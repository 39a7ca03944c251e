#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/callback.h"
#include "core/ref.h"

// A routine is a timed sequence, written as a coroutine and started with `Component::StartRoutine`:
//
//   Routine Banner::CorShow(float seconds) {               // arguments by value
//     co_await NextFrame();
//     co_await Seconds(seconds);
//     co_await Until([this] { return m_ready; });
//     co_await CorFlash();                                 // another routine, run as a part of this one
//     co_await other->StartRoutine(other->CorHide());      // one that runs on its own
//     co_await MoveTo(node(), target, 0.3f);               // a tween, a load, a request: whatever has isDone()
//     co_await Completion([&](Action done) { m_hero->Play(done); });
//     co_await steps;                                      // runs an ActionCheckList
//   }
//
// A wait whose condition already holds takes no frame.
namespace orvane::inline core {
class ActionCheckList;
}

namespace orvane::inline engine {

class Component;
class RoutineRun;

/// What a suspended routine is waiting for; made by the functions below.
struct Wait {
  enum class Kind { kGameSeconds, kRealSeconds, kEndOfFrame, kCondition, kOtherRoutine };

  Kind kind = Kind::kGameSeconds;
  float seconds = 0;
  std::function<bool()> isOver = {};
};

inline Wait NextFrame() { return {}; }
/// Until this frame has been drawn and what was destroyed in it is gone.
inline Wait EndOfFrame() { return {Wait::Kind::kEndOfFrame}; }
/// Game time, and at least one frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::kGameSeconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::kRealSeconds, seconds}; }
/// Tests the condition at once and then in every frame. It may capture the routine's locals by reference.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::kCondition, 0, std::move(condition)}; }
Wait While(std::function<bool()> condition);
/// Calls `operation` at once, and waits until the action that it was given is called. Only for use inside a routine.
Wait Completion(const std::function<void(Action done)>& operation);

/// Refers to a started routine without keeping it alive. An empty handle counts as ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_run(std::move(run)) {}

  bool running() const;
  /// A routine that stops itself goes on as far as its next `co_await`.
  void Stop() const;

 private:
  std::weak_ptr<RoutineRun> m_run;
};

/// Work that goes on over frames and can be asked whether it has ended.
template <class T>
concept Pollable = requires(T& work) {
  { work.isDone() } -> std::convertible_to<bool>;
};

/// A coroutine that has not been started yet. Where it is a method of a `Tracked` object, it ends with that object,
/// even while it runs as a part of someone else's routine.
class [[nodiscard]] Routine {
 public:
  class promise_type;

  /// An empty routine, which ends at once.
  Routine() = default;
  Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

 private:
  friend class RoutineRun;
  explicit Routine(std::coroutine_handle<promise_type> frame) : m_frame(frame) {}

  std::coroutine_handle<promise_type> m_frame;
};

/// Every `co_await` leaves its request here and suspends; `RoutineRun` decides when to go on.
class Routine::promise_type {
 public:
  promise_type() = default;
  template <std::derived_from<Tracked> Self, class... Args>
  explicit promise_type(Self& self, Args&...) : m_subject(&self) {}

  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { m_failure = std::current_exception(); }

  std::suspend_always await_transform(Wait wait);
  std::suspend_always await_transform(Routine part);
  std::suspend_always await_transform(const RoutineHandle& other);
  std::suspend_always await_transform(ActionCheckList& steps);

  template <class Work>
    requires Pollable<Work>
  std::suspend_always await_transform(Work&& work) {
    // Even a temporary lives until the co_await that names it has ended.
    return await_transform(Until([&work] { return work.isDone(); }));
  }

  template <class Pointer>
    requires(!Pollable<Pointer>) && Pollable<decltype(*std::declval<Pointer>())>
  std::suspend_always await_transform(const Pointer& work) {
    return await_transform(Until([work] { return !work || work->isDone(); }));
  }

 private:
  friend class RoutineRun;

  LifeWatch m_subject;
  std::optional<Wait> m_wait;
  Routine m_part;
  std::exception_ptr m_failure;
};

/// Starts the routines side by side on the component of the one that awaits this, and ends when all of them have.
Routine Together(std::vector<Routine> routines);

}  // namespace orvane::inline engine
