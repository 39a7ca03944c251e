#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvane::sim {

/// One wait of the player's, from a tap to what it leads to.
struct Wait {
  std::string what;
  /// On the game's clock: the delays, animations and answers that it is made to wait for. In a window the clock
  /// follows the wall clock, but for frames longer than it lets a step be.
  double clockSeconds = 0;
  /// What the frames took beyond that longest step, which a window waits for on top.
  double stallSeconds = 0;
  double longestFrameSeconds = 0;

  double seconds() const { return clockSeconds + stallSeconds; }
};

/// In a window, from a lobby that has the lesson behind it: opens the rule book, claims a quest's chest and starts a
/// training match, and says how long the player waits at each.
std::vector<Wait> MeasureWaits(uint32_t seed);

}  // namespace orvane::sim
