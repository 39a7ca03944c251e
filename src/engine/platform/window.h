#pragma once

#include <string>
#include <vector>

#include "engine/scene/geometry.h"

struct SDL_Window;

namespace orvane::inline engine {

/// Something that the player did to the window.
struct WindowEvent {
  enum class Type {
    PointerMove,
    PointerDown,
    PointerUp,
    PointerLeave,
    Wheel,
    Key,
    Text,
    FocusGained,
    FocusLost,
    Quit,
  };
  enum class Key {
    Escape,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste,
  };

  Type type = Type::PointerMove;
  /// Of the pointer, as fractions of the window from its bottom left.
  Vec2 position{0};
  /// In notches, +y away from the player.
  Vec2 wheel{0};
  Key key = Key::Escape;
  bool shift = false;
  /// What was typed, or for Key::Paste what the clipboard holds.
  std::string text;
};

/// The window of the process with its OpenGL ES 3 context, which stays current while it lives.
class Window {
 public:
  struct Options {
    std::string title;
    /// In points, of which a dense display has more than one pixel each.
    glm::ivec2 size{1280, 720};
    /// Only a context to draw in: nothing is shown and no display is needed.
    bool offscreen = false;
    bool fullscreen = false;
  };

  /// Throws when there is no display or no OpenGL ES 3.
  explicit Window(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// What has happened since the last call.
  std::vector<WindowEvent> Poll();
  glm::ivec2 pixelSize() const;
  bool minimized() const;
  /// Shows what has been drawn.
  void Present();

  /// Does nothing until a window has been opened.
  static void SetClipboard(const std::string& text);

 private:
  void Close();

  SDL_Window* m_window = nullptr;
  void* m_context = nullptr;
};

}  // namespace orvane::inline engine
