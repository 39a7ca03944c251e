#pragma once

#include <cstdint>

#include "sim/match/match_series.h"

namespace orvane::sim {

/// What scrolling the shop through many entries costs.
struct ShopScrollFigures {
  int entries = 0;
  double fillMs = 0;  ///< The game's work to fill the page with them.
  /// The game's work for a frame of the scroll.
  FrameSpread work;
};

/// Fills the special tab of the shop with 200 daily offers and turns the wheel over it, in a window, from the first to
/// the last.
ShopScrollFigures MeasureShopScroll(uint32_t seed);

}  // namespace orvane::sim
