#pragma once

#include <chrono>
#include <memory>

#include "core/tracked.h"
#include "engine/platform/window.h"
#include "engine/render/bitmap.h"

namespace orvane::inline engine {

class App;
class Graphics;

/// Shows an App in a window and hands it the player's input. A process has one at a time, made after its App.
///
///     App app({.headless = false});
///     Display(app, {.title = "Game"}).Run();
///
/// For pictures without a screen, open it `offscreen`, step the App yourself and call `Capture`.
class Display : public Tracked {
 public:
  /// Throws when no window can be opened.
  Display(App& app, const Window::Options& options);
  ~Display() override;

  /// Runs frames in real time until the App quits.
  void Run();
  /// One such frame: it waits for the frame cap, takes the input, steps the App and shows the result.
  void RunFrame();

  /// Draws the App as it is now, at the size of its `Screen`.
  Bitmap Capture();
  /// The same frame, finished but not read back: what a game that shows its frames holds for drawing them.
  void Draw();
  /// Of the last frame or capture.
  int drawCalls() const;
  /// The processor time of this thread for the drawing of the last frame in the window, and of it the time spent on
  /// the list of what is drawn. The rest is OpenGL's, which a software renderer spends on the processor.
  std::chrono::duration<double> drawTime() const { return m_drawTime; }
  std::chrono::duration<double> drawListTime() const;

 private:
  using SteadyClock = std::chrono::steady_clock;

  double WaitForFrame();
  void FitScreenToWindow();
  void Handle(WindowEvent event);
  void Show();

  App& m_app;
  Window m_window;
  std::unique_ptr<Graphics> m_graphics;
  SteadyClock::time_point m_lastFrame = SteadyClock::now();
  SteadyClock::time_point m_nextFrame = m_lastFrame;
  std::chrono::duration<double> m_drawTime{0};
};

}  // namespace orvane::inline engine
