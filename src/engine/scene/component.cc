/*
 * Moves a component through its life and owns the list of its routines. The setters and the node
 * only change flags; `RefreshLifeCycle` then compares them with what the component was last told
 * and calls the hook that closes the gap. It can therefore be called at any time, and does nothing
 * when the two agree.
 */
#include "engine/scene/component.h"

#include "engine/scene/app.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene.h"

namespace orvane::inline engine {
namespace {

// Both parameters are taken by value, so they live in the coroutine's frame until the wait is
// over.
Routine CorCallAfter(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  const bool changed = m_enabled != enabled;
  m_enabled = enabled;
  if (!m_node) return;
  if (changed) m_node->NoteLookChanged();
  RefreshLifeCycle();
}

void Component::DestroyComponent() {
  if (m_doomed) return;
  // Set before the refresh below, which then sees the component as inactive and calls `OnDisabled`
  // if it was running.
  m_doomed = true;
  m_node->m_scene.NoteTreeChanged();
  m_node->NoteLookChanged();
  m_node->m_scene.m_doomedComponents.emplace_back(this);
  StopRoutines();
  RefreshLifeCycle();
}

void Component::EnsureCreated() {
  if (m_created || !active() || m_doomed || m_node->m_scene.m_closing) return;
  // Set before the hook, so that a refresh from inside `OnCreated` cannot call it a second time.
  m_created = true;
  Guarded([this] { OnCreated(); });
}

void Component::RefreshLifeCycle() {
  EnsureCreated();
  if (!m_created || m_running == activeAndEnabled()) return;
  m_running = !m_running;
  if (m_running) m_node->m_scene.Enlist(*this);
  Guarded([this] { m_running ? OnEnabled() : OnDisabled(); });
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
  if (!active() || m_doomed) return {};
  // Ended runs are dropped only here, so the list stays short without any work per frame.
  std::erase_if(m_routines, [](const auto& run) { return run->ended(); });
  const auto run = std::make_shared<RoutineRun>(*this, std::move(routine), name);
  m_routines.push_back(run);
  App::Current().routines().Start(run);
  return RoutineHandle(run);
}

void Component::StopRoutines(std::string_view name) {
  for (const auto& run : m_routines) {
    if (run->name() == name) run->Stop();
  }
}

void Component::StopRoutines() {
  for (const auto& run : m_routines) run->Stop();
}

RoutineHandle Component::CallAfter(float seconds, Action action) {
  return StartRoutine(CorCallAfter(seconds, std::move(action)));
}

}  // namespace orvane::inline engine
