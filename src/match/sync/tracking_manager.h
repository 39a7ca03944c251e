#pragma once

#include <cstdint>
#include <string>

#include "match/sync/behaviour_tracker.h"

namespace orvane::match {

class GamePlayer;

/// The log of a match, and what this client and the other one have said about the state that they are in.
struct OrvaneGameTrackingManager {
  /// What one client has reported.
  struct Side {
    uint32_t mapID = 0;
    int32_t randomSeed = 0;
    uint32_t lastRandomCount = 0;
  };

  OrvaneGameTrackingManager(int32_t numMaxElements, int32_t randomSeed, uint32_t mapID);

  bool AreInStep() const {
    return mine.randomSeed == enemy.randomSeed && mine.lastRandomCount == enemy.lastRandomCount;
  }
  /// The whole report. `local` may be null.
  std::string GenerateBehaviourTrackerString(const GamePlayer* local) const;

  Side mine;
  Side enemy;
  BehaviourTracker behaviourTracker;
};

}  // namespace orvane::match
