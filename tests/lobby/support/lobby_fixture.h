#pragma once

#include <string_view>

#include "client/app/scene_type.h"
#include "client/net/room_info.h"
#include "client/support/world_fixture.h"

namespace orvane::test {

/// A world whose server keeps its accounts in a file of this name, empty at first, so that a restart finds them and a
/// test can change a stored account as the server would have.
sim::WorldOptions StoredAccounts(std::string_view file);

/// A world whose clients are the whole game. The helpers act on the current client, and throw when it does not get
/// where it should.
class LobbyTest : public WorldTest {
 protected:
  explicit LobbyTest(sim::WorldOptions options = {});

  /// A new guest on the first screen after the log-in, with the tutorial still ahead.
  sim::Client& Newcomer();
  /// One who has the tutorial behind them and its chest in the first slot, in a lobby that waits for them.
  sim::Client& Regular();

  /// Runs the world until this scene is up and takes input.
  void AwaitScene(SceneType scene);
  /// Taps it as soon as it can be tapped.
  void Tap(sim::Client& client, const ui::Aim& aim);
  /// From the hero selection, starts a training match by the pointer and answers the player's seat in its room once
  /// the match scene is up.
  PlayerInfoPtr StartTraining(sim::Client& client);
};

}  // namespace orvane::test
