#pragma once

#include "protocol/operations/operations.h"
#include "protocol/support/recording_server.h"
#include "sim/world/world.h"

namespace orvane::test {

/// A match or relay server in the world whose answers the test sends by hand.
struct ScriptedServer : protocol::RecordingServer, Tracked {
  explicit ScriptedServer(sim::World& world) : RecordingServer(world.network(), [&world] { return world.now(); }) {
    world.onStep.Add(this, [this] { host.Tick(); });
  }

  int CountOf(protocol::Type op) const {
    return static_cast<int>(std::ranges::count(requests, op, &protocol::OpCodeOf));
  }
};

}  // namespace orvane::test
