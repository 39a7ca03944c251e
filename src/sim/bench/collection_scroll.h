#pragma once

#include <cstdint>

#include "sim/match/match_series.h"

namespace orvane::sim {

/// What opening and scrolling the collection costs with everything of the content owned.
struct CollectionScrollFigures {
  int heroes = 0;
  int forts = 0;
  int cards = 0;
  /// The game's work from the tap on the collection to its filled hero list, and the most that the fort or the card
  /// tab took from its tap to its filled list.
  double openMs = 0;
  double tabMs = 0;
  /// The game's work for a frame while each tab is scrolled from its start to its end, 99th percentile.
  /// The game's work for a frame of the scroll.
  FrameSpread work;
};

/// Gives the player every hero, fort and card of the content, opens the collection in a window and turns the wheel
/// over each of its three tabs.
CollectionScrollFigures MeasureCollectionScroll(uint32_t seed);

}  // namespace orvane::sim
