#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/callback.h"
#include "core/per_app.h"
#include "core/signal.h"
#include "engine/scene/clock.h"

namespace orvane::inline engine {

class RoutineScheduler;
class Scene;

/// The places in a frame where services do their work. A whole frame runs: kInput, `OnStarted` and `OnFrame`, routines,
/// kTweens, kAnimators, kParticles, `OnLateFrame`, kLayout, kDraw, destruction and scene loads, end-of-frame waits.
enum class FramePhase { kInput, kTweens, kAnimators, kParticles, kLayout, kDraw };

/// How an App meets the outside world.
struct AppOptions {
  /// Without a window the calendar is virtual too: it begins at `utcStart` and moves only with the frames.
  bool headless = true;
  DateTime utcStart = DateTime::FromUnixSeconds(1'767'268'800);  // noon on 1 January 2026
  /// Of the random source in chance.h; none takes one from the system.
  std::optional<uint32_t> seed = {};
};

/// One running program: its scene, its clock and, in `PerApp` slots, all its services and singletons. Several can take
/// turns on one thread. The newest is current, except inside another one's `Step` or `Scope`.
class App {
 public:
  static constexpr double kDefaultStep = 1.0 / 60;

  /// Makes an App current for as long as it lives, to reach into that App from outside its frames.
  class Scope {
   public:
    explicit Scope(App& app);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    App& m_app;
  };

  explicit App(const AppOptions& options = {});
  /// Sends `OnAppQuit`, destroys every node and then empties the slots.
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  static App& Current();
  /// The same, or null when no App runs on this thread.
  static App* Running();

  /// Runs one frame, `seconds` after the last.
  void Step(double seconds = kDefaultStep);
  /// Calls `hook` in every frame for as long as its owner lives, after the hooks that the phase already has.
  void AddHook(FramePhase phase, Action hook);

  void SetPaused(bool paused);
  void SetFocused(bool focused);
  /// Asks for the end; the frame is finished first.
  void Quit() { m_quitting = true; }

  bool headless() const { return m_options.headless; }
  bool paused() const { return m_paused; }
  bool focused() const { return m_focused; }
  bool quitting() const { return m_quitting; }
  const AppOptions& options() const { return m_options; }
  Clock& clock() { return m_clock; }
  Scene& scene() { return *m_scene; }
  RoutineScheduler& routines() { return *m_routines; }

 private:
  static constexpr size_t kPhaseCount = static_cast<size_t>(FramePhase::kDraw) + 1;

  void RunHooks(FramePhase phase);
  void FollowSystemCalendar();

  AppOptions m_options;
  Clock m_clock;
  AppSlots m_slots;
  std::unique_ptr<RoutineScheduler> m_routines;
  std::unique_ptr<Scene> m_scene;
  std::array<Signal<>, kPhaseCount> m_hooks;
  bool m_paused = false;
  bool m_focused = true;
  bool m_quitting = false;
};

}  // namespace orvane::inline engine
