#pragma once

#include <string>

#include "engine/scene/singleton.h"

namespace orvane::inline client {

/// Whether this client watches a match instead of playing it.
class Observ final : public Singleton<Observ> {
 public:
  /// While set, the match takes no input from the local player.
  bool OBSERV = false;
  /// While set, no match can be joined as a spectator.
  bool LOCK = false;
  /// The last friendly room that this client joined, which the player can pass on to spectators.
  std::string roomGuid;
};

}  // namespace orvane::inline client
