/*
 * Runs stored steps either one after another or all together, and calls a completion at the end.
 * In the serial form a shared list holds the position, the value handed over and a ticket; a
 * report moves it on only if its ticket is the current one. The parallel form counts first reports
 * instead.
 */
#include "core/action_check_list.h"

namespace orvane::inline core {

struct detail::SerialSteps {
  explicit SerialSteps(Owner owner) : owner(std::move(owner)) {}

  /// Each step gets a fresh ticket, so that a late or repeated report of an earlier one is told apart.
  static void GoTo(std::shared_ptr<SerialSteps> list, size_t index, std::any value) {
    list->m_currentActionIdx = index;
    list->returnedValue = std::move(value);
    const Step step(list, ++list->ticket);
    // If the owner is gone the call does nothing, and the list goes with the last step that holds
    // it. A step may append while it runs, because a callback runs from its own copy.
    if (index < list->m_actions.size()) return list->m_actions[index](step);

    // Outdates the completion's own step, so that reporting through it cannot run the end again.
    // With two steps, the completion holds ticket 3 while the list is at 4.
    ++list->ticket;
    list->m_endAction.Take()(step);
  }

  Owner owner;
  std::vector<Callback<void(Step)>> m_actions;
  size_t m_currentActionIdx = 0;
  size_t ticket = 0;
  std::any returnedValue;
  Callback<void(Step)> m_endAction;
};

void Step::ActionDone(std::any value) const {
  if (m_ticket != m_list->ticket) return;
  detail::SerialSteps::GoTo(m_list, m_list->m_currentActionIdx + 1, std::move(value));
}

void Step::SkipAction(std::any value) const {
  if (m_ticket != m_list->ticket) return;
  // An index equal to the number of steps leads straight to the completion.
  detail::SerialSteps::GoTo(m_list, m_list->m_actions.size(), std::move(value));
}

const std::any& Step::ReturnedAny() const { return m_list->returnedValue; }

Step::operator Action() const {
  return {m_list->owner, [step = *this] { step.ActionDone(); }};
}

ActionCheckList::ActionCheckList(Owner owner) : m_list(std::make_shared<detail::SerialSteps>(std::move(owner))) {}

const Owner& ActionCheckList::ListOwner() const { return m_list->owner; }

void ActionCheckList::Append(Callback<void(Step)> action) { m_list->m_actions.push_back(std::move(action)); }

void ActionCheckList::Run(Action endAction) {
  // The wrapper needs no owner, as the wrapped action still checks its own.
  RunForValue({kNoOwner, [endAction = std::move(endAction)](const Step&) { endAction(); }});
}

void ActionCheckList::RunForValue(Callback<void(Step)> endAction) {
  m_list->m_endAction = std::move(endAction);
  detail::SerialSteps::GoTo(m_list, 0, {});
}

void ParallelActionCheckList::Run(Action endAction) const {
  if (m_actions.empty()) return endAction();

  struct Progress {
    std::vector<bool> reported;
    size_t numCompletedActions = 0;
    Action endAction;
  };
  // Sized before any step starts, so when three steps report at once, the count reaches 3 only in
  // the third.
  const auto progress = std::make_shared<Progress>(Progress{std::vector<bool>(m_actions.size()), 0, endAction});

  // A copy, because a step may destroy this list.
  const ParallelActionCheckList list = *this;
  for (size_t i = 0; i < list.m_actions.size(); ++i) {
    list.m_actions[i]({list.m_owner, [progress, i] {
                         // A step that reports twice must not stand in for another that is still
                         // running.
                         if (progress->reported[i]) return;
                         progress->reported[i] = true;
                         if (++progress->numCompletedActions == progress->reported.size()) progress->endAction.Take()();
                       }});
  }
}

}  // namespace orvane::inline core
