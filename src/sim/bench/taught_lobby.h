#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "engine/platform/display.h"
#include "sim/world/world.h"

namespace orvane::sim {

/// Where each bench of a lobby list starts: a player who has the lesson behind them, whose lobby has every page, in a
/// 1280 x 720 window, past the lobby's greeting pop-ups. The client stays entered for as long as this lives.
class TaughtLobby {
 public:
  /// Throws when the lesson is never cleared or the lobby never lets `readyWidget` be tapped.
  TaughtLobby(uint32_t seed, std::string_view readyWidget);

  World& world() { return m_world; }
  Client& client() { return m_client; }
  Display& display() { return m_display; }
  /// The game's own work in the client's last frame: its processor time, less what OpenGL drew in it. What the
  /// bench and the hand do between frames, and the server's turn, are left out.
  std::chrono::nanoseconds frameWork() const;

 private:
  World m_world;
  Client& m_client;
  Display m_display;
  App::Scope m_in;
};

}  // namespace orvane::sim
