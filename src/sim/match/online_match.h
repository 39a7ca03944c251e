#pragma once

#include <array>
#include <map>
#include <string>

#include "sim/match/played_match.h"

namespace orvane::sim {

/// A ranked match between two new clients and their scripted players, who now and then let a turn run out.
class OnlineMatch : public Tracked {
 public:
  /// Logs both in, has them paired, and opens the match scene on each.
  OnlineMatch(World& world, uint32_t seed);

  PlayedMatch& side(size_t index) { return m_sides[index]; }
  /// Makes both lines bad, and in some matches has a client vanish.
  void AddFaults();

  /// False when a client that is still in the match is stuck.
  bool PlayUntil(const std::function<bool()>& condition);
  bool PlayToEnd();
  /// At how many turn ends the two clients' rules have differed.
  int CountDesyncs() const;

 private:
  static bool IsPlaying(const PlayedMatch& side) { return side.client().IsRunning() && !side.nextScene(); }
  bool IsDawdlingIn(const PlayedMatch& side) const;
  void NoteTurnEnds();

  World& m_world;
  selfplay::RandomChoices m_random;
  std::array<PlayedMatch, 2> m_sides;
  /// The state of the rules at the end of each turn, for each side.
  std::array<std::map<int32_t, std::string>, 2> m_turnEnds;
  int32_t m_dawdledTurn;
  std::optional<int32_t> m_vanishingTurn;
};

}  // namespace orvane::sim
