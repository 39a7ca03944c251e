/*
 * Drives an App in real time: each frame waits until it is due, passes on the window's events,
 * fits the screen and steps the App. Showing the picture is a hook in the App's draw phase, which
 * an offscreen Display does not add; there Capture and Draw render on request. These entry points
 * open an App::Scope first, because Screen and Input are looked up through Current().
 */
#include "engine/platform/display.h"

#include <thread>

#include "core/thread_clock.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/app.h"
#include "engine/ui/input.h"

namespace orvane::inline engine {
namespace {

// A minimized game goes on, since the other player does, but needs few frames.
constexpr int kMinimizedFrameCap = 20;

}  // namespace

// m_window is declared before m_graphics, so the window exists when Graphics is made and outlives
// it.
Display::Display(App& app, const Window::Options& options)
    : m_app(app), m_window(options), m_graphics(std::make_unique<Graphics>()) {
  const App::Scope scope(app);
  FitScreenToWindow();
  if (options.offscreen) return;
  app.AddHook(FramePhase::kDraw, {this, [this] { Show(); }});
  ui::Input::Current().onCopy.Add({this, [](std::string_view text) { Window::SetClipboard(std::string(text)); }});
}

// Defined here, where Graphics is complete, as its unique_ptr needs in order to delete it.
Display::~Display() = default;

void Display::Run() {
  while (!m_app.quitting()) RunFrame();
}

void Display::RunFrame() {
  const App::Scope scope(m_app);
  const double seconds = WaitForFrame();
  for (WindowEvent& event : m_window.Poll()) Handle(std::move(event));
  FitScreenToWindow();
  m_app.Step(seconds);
}

Bitmap Display::Capture() {
  const App::Scope scope(m_app);
  m_graphics->DrawFrame();
  return m_graphics->ReadFrame();
}

void Display::Draw() {
  const App::Scope scope(m_app);
  m_graphics->DrawFrame();
  Graphics::FinishFrames();
}

int Display::drawCalls() const { return m_graphics->drawCalls(); }

std::chrono::duration<double> Display::drawListTime() const { return m_graphics->listTime(); }

// Returns the seconds between the last two wake-ups, which become the App's time step.
double Display::WaitForFrame() {
  std::this_thread::sleep_until(m_nextFrame);
  const SteadyClock::time_point now = SteadyClock::now();
  const int cap = m_window.minimized() ? kMinimizedFrameCap : Screen::Current().frameCap;
  // Counted from when the frame was due, so that oversleeping does not lower the rate; lost time is not made up.
  const auto period = cap > 0 ? SteadyClock::duration(std::chrono::seconds(1)) / cap : SteadyClock::duration(0);
  // At a cap of 50 the period is 20 ms. A frame due at 100 that wakes at 103 puts the next at 120;
  // one that wakes at 150 puts it at 150.
  m_nextFrame = std::max(m_nextFrame + period, now);
  return std::chrono::duration<double>(now - std::exchange(m_lastFrame, now)).count();
}

// A 1920x1080 window with a maxHeight of 720 gives a 1280x720 screen. Smaller windows are not
// scaled up, and the lower bound of 1 covers a window without area.
void Display::FitScreenToWindow() {
  Screen& screen = Screen::Current();
  const Vec2 window = m_window.pixelSize();
  const float scale = screen.maxHeight > 0 ? std::min(1.0f, screen.maxHeight / window.y) : 1;
  screen.size = glm::max(glm::round(window * scale), 1.0f);
}

// Focus changes also go on to the input; Quit does not.
void Display::Handle(WindowEvent event) {
  if (event.type == WindowEvent::Type::Quit) return m_app.Quit();
  if (event.type == WindowEvent::Type::FocusGained) m_app.SetFocused(true);
  if (event.type == WindowEvent::Type::FocusLost) m_app.SetFocused(false);
  ui::Input::Current().Post(std::move(event));
}

void Display::Show() {
  if (m_window.minimized()) return;
  const ThreadClock::time_point start = ThreadClock::now();
  m_graphics->DrawInWindow(m_window.pixelSize());
  m_window.Present();
  m_drawTime = ThreadClock::now() - start;
}

}  // namespace orvane::inline engine
