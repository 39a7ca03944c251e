#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/callback.h"

namespace orvane::inline core {

namespace detail {
struct SerialSteps;
}  // namespace detail

/// How a running step of an `ActionCheckList` reports. It converts to the `Action` that presentations take as their
/// completion. Only its first report counts.
class Step {
 public:
  /// Goes on with the next step, which can read `value`.
  void ActionDone(std::any value = {}) const;
  /// Leaves out the remaining steps and runs the list's completion.
  void SkipAction(std::any value = {}) const;

  /// What the previous step handed over; a default value when it handed over nothing of this type.
  template <class T>
  T returnedValue() const {
    const T* value = std::any_cast<T>(&ReturnedAny());
    return value ? *value : T();
  }

  /// Adds a step behind those that the running list already has.
  template <class F>
  void AppendAction(F action) const;

  operator Action() const;

 private:
  friend struct detail::SerialSteps;
  friend class ActionCheckList;

  Step(std::shared_ptr<detail::SerialSteps> list, size_t ticket) : m_list(std::move(list)), m_ticket(ticket) {}
  const std::any& ReturnedAny() const;

  std::shared_ptr<detail::SerialSteps> m_list;
  size_t m_ticket;
};

/// A chain of steps, each of which reports before the next one starts. A step that takes no argument is done when it
/// returns. Everything is synchronous: a step that reports at once runs the next one inside that call.
///
///     ActionCheckList steps(this);
///     steps.AppendAction([=, this](const Step& done) { m_avatar->Attack(target, done); });
///     steps.AppendAction_WaitTime(this, 0.5f);
///     steps.AppendAction([this] { m_panel->Refresh(); });
///     steps.Run(onEnd);
///
/// A running list is kept by the `Step` that has yet to report, so this object may go out of scope. Never capture it
/// in one of its own steps: it would own itself. The list stops for good when its owner is destroyed.
class ActionCheckList {
 public:
  explicit ActionCheckList(Owner owner);

  template <class F>
  void AppendAction(F action) {
    if constexpr (std::is_invocable_v<F&, Step>) {
      Append({ListOwner(), std::move(action)});
    } else {
      Append({ListOwner(), [action = std::move(action)](const Step& step) mutable {
                action();
                step.ActionDone();
              }});
    }
  }

  /// Appends a wait on the host's `CallAfter`; one of 0 seconds ends on the next frame.
  template <class Host>
  void AppendAction_WaitTime(const Ref<Host>& host, float seconds) {
    AppendAction([host, seconds](const Step& done) {
      if (host) host->CallAfter(seconds, done);
    });
  }
  template <class Host>
  void AppendAction_WaitTime(Host* host, float seconds) {
    AppendAction_WaitTime(Ref<Host>(host), seconds);
  }

  /// Starts at the first step, also when the list has run before.
  void Run(Action endAction = nullptr);
  /// As `Run`; the completion reads what the last step handed over from `Step::returnedValue`.
  void RunForValue(Callback<void(Step)> endAction);

 private:
  friend class Step;

  explicit ActionCheckList(std::shared_ptr<detail::SerialSteps> list) : m_list(std::move(list)) {}
  const Owner& ListOwner() const;
  void Append(Callback<void(Step)> action);

  std::shared_ptr<detail::SerialSteps> m_list;
};

template <class F>
void Step::AppendAction(F action) const {
  ActionCheckList(m_list).AppendAction(std::move(action));
}

/// Steps that start together; the completion runs when the last of them has called its `done`.
///
///     ParallelActionCheckList both(this);
///     for (auto avatar : avatars) both.AddAction([=](Action done) { avatar->Land(done); });
///     both.Run(onEnd);
class ParallelActionCheckList {
 public:
  explicit ParallelActionCheckList(Owner owner) : m_owner(std::move(owner)) {}

  template <class F>
  void AddAction(F action) {
    m_actions.emplace_back(m_owner, std::move(action));
  }

  void Run(Action endAction = nullptr) const;

 private:
  Owner m_owner;
  std::vector<Callback<void(Action)>> m_actions;
};

}  // namespace orvane::inline core
