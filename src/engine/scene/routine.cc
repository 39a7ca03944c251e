/*
 * Turns what a routine awaits into a request on its promise: a `Wait` to sit out, or another
 * routine to enter as a part. The overloads for handles and check lists end in the one that stores
 * a `Wait`. The coroutine then suspends, and `RoutineRun` collects the request.
 */
#include "engine/scene/routine.h"

#include "core/action_check_list.h"
#include "engine/scene/component.h"
#include "engine/scene/routine_scheduler.h"

namespace orvane::inline engine {

Wait While(std::function<bool()> condition) {
  return Until([holds = std::move(condition)] { return !holds(); });
}

Wait Completion(const std::function<void(Action done)>& operation) {
  // Shared, because the action may be called after the routine and its wait are gone.
  const auto done = std::make_shared<bool>(false);
  operation({&RoutineRun::CurrentOwner(), [done] { *done = true; }});
  return Until([done] { return *done; });
}

bool RoutineHandle::running() const {
  const auto run = m_run.lock();
  return run && !run->ended();
}

void RoutineHandle::Stop() const {
  if (const auto run = m_run.lock()) run->Stop();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  // The old frame is destroyed only once the new one is in place, and self-assignment keeps the
  // frame.
  const Routine replaced(std::exchange(m_frame, std::exchange(other.m_frame, {})));
  return *this;
}

Routine::~Routine() {
  if (m_frame) m_frame.destroy();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  m_wait = std::move(wait);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine part) {
  m_part = std::move(part);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other) {
  return await_transform(Wait{Wait::Kind::kOtherRoutine, 0, [other] { return !other.running(); }});
}

std::suspend_always Routine::promise_type::await_transform(ActionCheckList& steps) {
  return await_transform(Completion([&](Action done) { steps.Run(std::move(done)); }));
}

Routine Together(std::vector<Routine> routines) {
  // Runs at the first resume, not at the call, so this is the owner of the awaiting run.
  Component& owner = RoutineRun::CurrentOwner();
  std::vector<RoutineHandle> started;
  for (Routine& routine : routines) started.push_back(owner.StartRoutine(std::move(routine)));
  for (const RoutineHandle& handle : started) co_await handle;
}

}  // namespace orvane::inline engine
