/*
 * Tracks which App is current on each thread and drives an App from construction through its
 * frames to its end. An App claims to be current when it is built, and claims again through a
 * Scope while `Step`, a setter or the destructor runs, so that code reached from there finds this
 * App and its slots. `Step` moves the clock first, then takes the hooks, the scene and the
 * routines through one frame in a fixed order. The destructor closes the scene while the services
 * still exist and empties the slots after it.
 */
#include "engine/scene/app.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "core/log.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene.h"

namespace orvane::inline engine {
namespace {

/// The claims of this thread's Apps to be current. The latest holds, and they may be given up in any order.
class CurrentApps {
 public:
  void Claim(App& app, AppSlots& slots) {
    m_claims.push_back({&app, &slots});
    FollowLatest();
  }
  void GiveUp(const App& app) {
    // From the back, so that the innermost claim of an App goes first: A, B, A becomes A, B, and B
    // is current again. The claim must exist.
    const auto latest = std::find_if(m_claims.rbegin(), m_claims.rend(), [&](const Entry& e) { return e.app == &app; });
    m_claims.erase(std::next(latest).base());
    FollowLatest();
  }
  App* latest() const { return m_claims.empty() ? nullptr : m_claims.back().app; }

 private:
  struct Entry {
    App* app;
    AppSlots* slots;
  };

  void FollowLatest() {
    m_slotsScope.reset();
    if (!m_claims.empty()) m_slotsScope.emplace(*m_claims.back().slots);
  }

  std::vector<Entry> m_claims;
  std::optional<AppSlots::Scope> m_slotsScope;
};

thread_local CurrentApps t_currentApps;

}  // namespace

App::Scope::Scope(App& app) : m_app(app) { t_currentApps.Claim(app, app.m_slots); }

App::Scope::~Scope() { t_currentApps.GiveUp(m_app); }

App::App(const AppOptions& options)
    : m_options(options),
      m_clock(options.utcStart),
      m_routines(std::make_unique<RoutineScheduler>(m_clock)),
      m_scene(std::make_unique<Scene>()) {
  t_currentApps.Claim(*this, m_slots);
  if (!headless()) FollowSystemCalendar();
}

App::~App() {
  const Scope scope(*this);
  m_quitting = true;
  m_scene->AnnounceQuit();
  // Twice, because the destructor of a service may ask for a singleton or for another service.
  for (int round = 0; round < 2; ++round) {
    m_scene->Close();
    m_routines->FreeEnded();
    m_hooks = {};
    m_slots.Clear();
  }
  // This call and the end of `scope` give up the App's two claims, both while its members still
  // exist.
  t_currentApps.GiveUp(*this);
}

App& App::Current() {
  App* app = Running();
  if (!app) throw std::logic_error("no App is running on this thread");
  return *app;
}

App* App::Running() { return t_currentApps.latest(); }

void App::Step(double seconds) {
  const Scope scope(*this);
  m_clock.Advance(seconds);
  if (!headless()) FollowSystemCalendar();

  RunHooks(FramePhase::kInput);
  m_scene->RunFrameList(m_scene->m_frameList);
  m_routines->RunFrame();
  RunHooks(FramePhase::kTweens);
  RunHooks(FramePhase::kAnimators);
  RunHooks(FramePhase::kParticles);
  m_scene->RunFrameList(m_scene->m_lateFrameList);
  RunHooks(FramePhase::kLayout);
  RunHooks(FramePhase::kDraw);
  m_scene->FinishFrame();
  m_routines->RunEndOfFrame();
}

void App::AddHook(FramePhase phase, Action hook) { m_hooks[static_cast<size_t>(phase)].Add(std::move(hook)); }

void App::RunHooks(FramePhase phase) { m_hooks[static_cast<size_t>(phase)](); }

void App::SetPaused(bool paused) {
  const Scope scope(*this);
  // The flag has its new value before the scene hears of it, and setting the same value again
  // announces nothing.
  if (std::exchange(m_paused, paused) != paused) m_scene->AnnouncePause(paused);
}

void App::SetFocused(bool focused) {
  const Scope scope(*this);
  if (std::exchange(m_focused, focused) != focused) m_scene->AnnounceFocus(focused);
}

void App::FollowSystemCalendar() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // `tm_gmtoff` counts seconds east of UTC, so a zone one hour ahead gives 3600 seconds' worth of
  // ticks.
  m_clock.SetCalendar(DateTime::FromSystemTime(now), {local.tm_gmtoff * kTicksPerSecond});
}

}  // namespace orvane::inline engine
