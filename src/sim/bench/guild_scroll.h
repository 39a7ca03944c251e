#pragma once

#include <cstdint>

#include "sim/match/match_series.h"

namespace orvane::sim {

/// What opening and scrolling a long list of the guild costs.
struct GuildListFigures {
  int rows = 0;
  double openMs = 0;  ///< The game's work to open the list with all its rows, up to its first drawn frame.
  /// The game's work for a frame of the scroll.
  FrameSpread work;
};

struct GuildScrollFigures {
  GuildListFigures members;
  GuildListFigures chat;
};

/// In a window, a member of a guild of 50 opens the guild window and turns the wheel over its members from the first to
/// the last, then opens a chat of 500 lines and turns the wheel over it from the last to the first.
GuildScrollFigures MeasureGuildScroll(uint32_t seed);

}  // namespace orvane::sim
