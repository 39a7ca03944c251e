/*
 * Opens an SDL window with an OpenGL ES 3 context, shown or offscreen, and turns SDL's events into
 * the engine's own. Video is started on first use and kept running after a window closes, so that
 * a later window of the same kind reuses it. Polling drains SDL's queue and passes each event
 * through a chain of translators, which answer nothing for what the engine has no use for. A
 * failure while opening is reported through SDL's error text, which the constructor puts into its
 * exception.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace orvane::inline engine {
namespace {

using EventType = WindowEvent::Type;
using EventKey = WindowEvent::Key;

// In the same points as the window's size, not in pixels.
constexpr glm::ivec2 kSmallestWindow{480, 270};

std::optional<EventKey> ShortcutOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_a: return EventKey::SelectAll;
    case SDLK_c: return EventKey::Copy;
    case SDLK_x: return EventKey::Cut;
    case SDLK_v: return EventKey::Paste;
    default: return std::nullopt;
  }
}

// Letters count only with Ctrl held; without it they give no key event, and what is typed arrives
// as SDL_TEXTINPUT instead.
std::optional<EventKey> KeyOf(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_ESCAPE: return EventKey::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EventKey::Enter;
    case SDLK_TAB: return EventKey::Tab;
    case SDLK_BACKSPACE: return EventKey::Backspace;
    case SDLK_DELETE: return EventKey::Delete;
    case SDLK_LEFT: return EventKey::Left;
    case SDLK_RIGHT: return EventKey::Right;
    case SDLK_HOME: return EventKey::Home;
    case SDLK_END: return EventKey::End;
    default: return (key.mod & KMOD_CTRL) ? ShortcutOf(key.sym) : std::nullopt;
  }
}

std::optional<WindowEvent> KeyEventOf(const SDL_KeyboardEvent& source) {
  const auto key = KeyOf(source.keysym);
  // Held down, these would close or confirm one dialog after another.
  if (!key || (source.repeat && (key == EventKey::Escape || key == EventKey::Enter))) return std::nullopt;
  WindowEvent event{.type = EventType::Key, .key = *key, .shift = (source.keysym.mod & KMOD_SHIFT) != 0};
  if (key == EventKey::Paste) {
    // SDL hands over a buffer that the caller must free, so the event takes its own copy first.
    char* text = SDL_GetClipboardText();
    event.text = text;
    SDL_free(text);
  }
  return event;
}

std::optional<WindowEvent> StateEventOf(const SDL_WindowEvent& source) {
  switch (source.event) {
    case SDL_WINDOWEVENT_LEAVE: return WindowEvent{EventType::PointerLeave};
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent{EventType::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{EventType::FocusLost};
    default: return std::nullopt;
  }
}

std::optional<WindowEvent> EventOf(const SDL_Event& source, Vec2 windowSize) {
  // Aims at the middle of the point and turns y upwards, as SDL counts from the top. In a window
  // 720 high, y = 719 gives 1 - 719.5 / 720, about 0.0007, just above the bottom edge.
  const auto pointer = [&](EventType type, int x, int y) {
    return WindowEvent{type, {(x + 0.5f) / windowSize.x, 1 - (y + 0.5f) / windowSize.y}};
  };
  switch (source.type) {
    case SDL_QUIT: return WindowEvent{EventType::Quit};
    case SDL_WINDOWEVENT: return StateEventOf(source.window);
    case SDL_KEYDOWN: return KeyEventOf(source.key);
    case SDL_TEXTINPUT: return WindowEvent{.type = EventType::Text, .text = source.text.text};
    case SDL_MOUSEMOTION: return pointer(EventType::PointerMove, source.motion.x, source.motion.y);
    case SDL_MOUSEWHEEL:
      return WindowEvent{.type = EventType::Wheel, .wheel = {source.wheel.preciseX, source.wheel.preciseY}};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (source.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return pointer(source.button.state == SDL_PRESSED ? EventType::PointerDown : EventType::PointerUp,
                     source.button.x, source.button.y);
    default: return std::nullopt;
  }
}

constexpr std::string_view kOffscreenDriver = "offscreen";

// Must run after video has started, because starting it resets these attributes, and before the
// window is created, because they shape its pixel format. No depth buffer is asked for.
void RequestGles3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// The graphics driver stays loaded for the rest of the process: Mesa leaks whenever it is unloaded.
bool StartVideo(bool offscreen) {
  const char* running = SDL_GetCurrentVideoDriver();
  // Compares the driver's name by its characters. Running "x11" serves another shown window, but
  // an offscreen one goes on to start video again.
  if (running && (running == kOffscreenDriver) == offscreen) return true;

  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // With nobody to poll for the quit event, an interrupt has to end the process by itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  if (SDL_VideoInit(offscreen ? kOffscreenDriver.data() : nullptr) != 0) return false;
  // Without a display SDL falls back on this driver unasked, and the game would run where nobody sees it.
  if (!offscreen && SDL_GetCurrentVideoDriver() == kOffscreenDriver && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // Quitting leaves no driver running, so the next attempt starts afresh. The error is set
    // afterwards so that quitting cannot overwrite it.
    SDL_VideoQuit();
    SDL_SetError("there is no display");
    return false;
  }
  RequestGles3();
  return SDL_GL_LoadLibrary(nullptr) == 0;
}

}  // namespace

Window::Window(const Options& options) {
  if (StartVideo(options.offscreen)) {
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                                options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  }
  if (m_window) m_context = SDL_GL_CreateContext(m_window);
  if (!m_context) {
    // Read before Close(), whose SDL calls may change the error text. Close() is called by hand
    // because no destructor runs for an object whose constructor throws.
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error("Cannot open a window with OpenGL ES 3: " + reason);
  }
  // The rest concerns only a window that is seen: its smallest size, fullscreen at the desktop's
  // own resolution, and swaps that wait for the display's refresh.
  if (options.offscreen) return;
  SDL_SetWindowMinimumSize(m_window, kSmallestWindow.x, kSmallestWindow.y);
  if (options.fullscreen) SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() { Close(); }

// Copes with a window that was only half opened. The context goes before the window it was made
// for. The members are not cleared, so this may run only once for each object.
void Window::Close() {
  if (m_context) SDL_GL_DeleteContext(m_context);
  if (m_window) SDL_DestroyWindow(m_window);
}

std::vector<WindowEvent> Window::Poll() {
  std::vector<WindowEvent> events;
  for (SDL_Event source; SDL_PollEvent(&source);) {
    // Asked anew for each event, since the window may be resized between them, and in points, as
    // the pointer's coordinates are.
    glm::ivec2 size;
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    if (auto event = EventOf(source, size)) events.push_back(std::move(*event));
  }
  return events;
}

// On a display with two pixels to the point, 1280 points give 2560. Each side is at least 1, so
// that callers can divide by it even when the window has no area.
glm::ivec2 Window::pixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
  return glm::max(size, 1);
}

bool Window::minimized() const { return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::Present() { SDL_GL_SwapWindow(m_window); }

void Window::SetClipboard(const std::string& text) {
  // A driver is running from the first start of video on, even after the window has closed, so
  // this needs no window of its own.
  if (SDL_GetCurrentVideoDriver()) SDL_SetClipboardText(text.c_str());
}

}  // namespace orvane::inline engine
