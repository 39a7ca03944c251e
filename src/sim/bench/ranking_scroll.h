#pragma once

#include <cstdint>

#include "sim/match/match_series.h"

namespace orvane::sim {

/// What opening and scrolling a long ranking list costs.
struct RankingScrollFigures {
  int rows = 0;
  double openMs = 0;  ///< The game's work from the list's arrival until it is drawn.
  /// The game's work for a frame of the scroll.
  FrameSpread work;
};

/// Opens the world ranking with 1,000 players in it and turns the wheel over it, in a window, from the first to the
/// last.
RankingScrollFigures MeasureRankingScroll(uint32_t seed);

}  // namespace orvane::sim
