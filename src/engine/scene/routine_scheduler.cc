/*
 * Drives started routines from frame to frame. A `RoutineRun` holds a stack of coroutines, the
 * innermost on top, and resumes that one until it meets a wait that is not over. The scheduler
 * advances a run once on starting it, then keeps it in a list that the passes of a frame go
 * through, each taking only certain kinds of wait. Runs that have ended are freed by whichever
 * pass meets them next.
 */
#include "engine/scene/routine_scheduler.h"

#include <stdexcept>

#include "core/log.h"
#include "engine/scene/component.h"

namespace orvane::inline engine {
namespace {

// Thirty frames of a sixtieth must make half a second, whatever the rounding.
constexpr double kWaitTolerance = 1e-5;

thread_local RoutineRun* t_runningRoutine = nullptr;

}  // namespace

RoutineRun::RoutineRun(Component& owner, Routine routine, std::string_view name)
    : m_owner(owner), m_ownerMemory(LifeWatch(&owner)), m_name(name) {
  if (routine.m_frame) m_stack.push_back(std::move(routine));
}

Component& RoutineRun::CurrentOwner() {
  if (!t_runningRoutine) throw std::logic_error("No routine is running");
  return t_runningRoutine->m_owner;
}

bool RoutineRun::Advance(const Clock& clock) {
  bool moved = false;
  // Saved and restored because a routine may start another while it runs, which nests this call.
  RoutineRun* outer = std::exchange(t_runningRoutine, this);
  const bool completed = Guarded([&] {
    while (!m_ended && (DropOrphans() || !m_waiting || IsWaitOver(clock))) {
      moved = true;
      ResumeInnermost(clock);
      // `IsWaitOver` holds at once for this kind, so without the break the loop would not pause
      // for the end of the frame.
      if (m_waiting && m_wait.kind == Wait::Kind::kEndOfFrame) break;
    }
  });
  t_runningRoutine = outer;
  if (!completed) m_ended = true;
  return moved;
}

bool RoutineRun::IsWaitOver(const Clock& clock) {
  switch (m_wait.kind) {
    case Wait::Kind::kGameSeconds: return clock.frame() > m_waitFrame && clock.gameTime() >= m_dueTime;
    case Wait::Kind::kRealSeconds: return clock.frame() > m_waitFrame && clock.realTime() >= m_dueTime;
    case Wait::Kind::kEndOfFrame: return true;
    case Wait::Kind::kCondition:
    case Wait::Kind::kOtherRoutine: break;
  }
  // The condition may itself stop this run, hence the second test.
  return m_wait.isOver() && !m_ended;
}

void RoutineRun::ResumeInnermost(const Clock& clock) {
  m_waiting = false;
  m_wait = {};
  // The outermost coroutine was popped in an earlier turn of the loop, or there never was one.
  if (m_stack.empty()) return Stop();

  const auto frame = m_stack.back().m_frame;
  frame.resume();
  Routine::promise_type& promise = frame.promise();
  if (promise.m_failure) std::rethrow_exception(promise.m_failure);
  if (frame.done()) return m_stack.pop_back();
  // No wait is set here, so `Advance` enters the part in the same frame, and likewise returns to
  // the caller when it ends.
  if (promise.m_part.m_frame) return m_stack.push_back(std::move(promise.m_part));
  if (!promise.m_wait) return;

  m_wait = *std::exchange(promise.m_wait, std::nullopt);
  m_waiting = true;
  m_waitFrame = clock.frame();
  const double now = m_wait.kind == Wait::Kind::kRealSeconds ? clock.realTime() : clock.gameTime();
  // Half a second from time 10 is due at 10.49999. For `NextFrame` this already lies in the past,
  // and only the frame number holds the routine back.
  m_dueTime = now + m_wait.seconds - kWaitTolerance;
}

// A coroutine whose object is gone ends with all that it has entered, and its caller goes on.
bool RoutineRun::DropOrphans() {
  bool dropped = false;
  for (size_t depth = 0; depth < m_stack.size(); ++depth) {
    const LifeWatch& subject = m_stack[depth].m_frame.promise().m_subject;
    if (subject.IsEmpty() || subject.IsAlive()) continue;
    // If the object of B is gone in a stack A, B, C, then C and B are dropped and A goes on.
    Unwind(depth);
    dropped = true;
  }
  return dropped;
}

// Innermost first: a wait or a part may refer to the locals of its caller.
void RoutineRun::Unwind(size_t depth) {
  m_wait = {};
  while (m_stack.size() > depth) m_stack.pop_back();
}

void RoutineRun::FreeCoroutines() {
  Unwind(0);
  m_ownerMemory = {};
}

void RoutineScheduler::Start(const std::shared_ptr<RoutineRun>& run) {
  run->Advance(m_clock);
  if (run->ended()) return run->FreeCoroutines();
  m_waiting.push_back(run);
}

void RoutineScheduler::RunFrame() {
  bool anyEnded = RunPass([](Wait::Kind kind) { return kind != Wait::Kind::kEndOfFrame; });
  // A routine that waits for another goes on in the frame in which that one ends, whichever of them came first.
  while (anyEnded) anyEnded = RunPass([](Wait::Kind kind) { return kind == Wait::Kind::kOtherRoutine; });
}

void RoutineScheduler::RunEndOfFrame() {
  RunPass([](Wait::Kind kind) { return kind == Wait::Kind::kEndOfFrame; });
}

void RoutineScheduler::FreeEnded() {
  RunPass([](Wait::Kind) { return false; });
}

bool RoutineScheduler::RunPass(bool (*takesPart)(Wait::Kind)) {
  bool anyEnded = false;
  // Advancing a run may start others, which are appended. The fixed count leaves them for a later
  // pass, and indices survive the growth of the list.
  for (size_t i = 0, count = m_waiting.size(); i < count; ++i) {
    RoutineRun& run = *m_waiting[i];
    const bool moved = takesPart(run.waitKind()) && run.Advance(m_clock);
    if (!moved && !run.ended()) continue;

    std::shared_ptr<RoutineRun> taken = std::move(m_waiting[i]);
    if (!run.ended()) {
      // With B moving in A, B, C, the list becomes A, null, C, B and finally A, C, B.
      m_waiting.push_back(std::move(taken));
      continue;
    }
    run.FreeCoroutines();
    anyEnded = true;
  }
  std::erase(m_waiting, nullptr);
  return anyEnded;
}

}  // namespace orvane::inline engine
