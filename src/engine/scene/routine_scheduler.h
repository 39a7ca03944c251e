#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/clock.h"
#include "engine/scene/routine.h"

namespace orvane::inline engine {

/// A started routine: the stack of coroutines that it has entered, and what the innermost waits for.
class RoutineRun {
 public:
  RoutineRun(Component& owner, Routine routine, std::string_view name);

  /// The component whose routine is running at this moment.
  static Component& CurrentOwner();

  const std::string& name() const { return m_name; }
  bool ended() const { return m_ended; }
  Wait::Kind waitKind() const { return m_wait.kind; }

  /// Only marks the end. The scheduler frees the coroutines later, so this is safe from anywhere.
  void Stop() { m_ended = true; }
  /// Goes on, if the wait is over, as far as a wait that is not. Says whether it moved.
  bool Advance(const Clock& clock);
  void FreeCoroutines();

 private:
  bool IsWaitOver(const Clock& clock);
  void ResumeInnermost(const Clock& clock);
  bool DropOrphans();
  void Unwind(size_t depth);

  Component& m_owner;
  // The destructors of a coroutine's locals may still read the owner.
  Pin m_ownerMemory;
  std::string m_name;
  std::vector<Routine> m_stack;
  Wait m_wait;
  bool m_waiting = false;
  int64_t m_waitFrame = 0;
  double m_dueTime = 0;
  bool m_ended = false;
};

/// Resumes an App's waiting routines, in the order in which their waits began.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : m_clock(clock) {}

  void Start(const std::shared_ptr<RoutineRun>& run);
  void RunFrame();
  void RunEndOfFrame();
  void FreeEnded();

 private:
  bool RunPass(bool (*takesPart)(Wait::Kind));

  const Clock& m_clock;
  std::vector<std::shared_ptr<RoutineRun>> m_waiting;
};

}  // namespace orvane::inline engine
