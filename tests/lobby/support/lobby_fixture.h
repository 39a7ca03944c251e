#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "authoring/support/edited_tables.h"
#include "client/app/scene_type.h"
#include "client/net/room_info.h"
#include "client/support/world_fixture.h"

namespace orvane::test {

/// A world whose server keeps its accounts in a file of this name, empty at first, so that a restart finds them and a
/// test can change a stored account as the server would have.
sim::WorldOptions StoredAccounts(std::string_view file);

/// An account level that a player of some weeks has, at which the event modes open.
inline constexpr int32_t kSeasonedLevel = 10;

/// What founding a guild costs in a world of the edit below.
inline constexpr int64_t kCheapFoundingPrice = 200;
/// Lets any new account found a guild, and for little gold.
const SheetEdit& CheapFounding();

/// Who reads the edited content of a world: the server alone, or the clients too, for screens that show its figures.
enum class EditedFor { Server, ServerAndClients };

/// A world of stored accounts, as above, whose server reads the starter content with these edits. The tables are built
/// once for each list of edits and kept for the rest of the run.
sim::WorldOptions EditedWorld(std::string_view file, const std::vector<SheetEdit>& edits,
                              EditedFor readers = EditedFor::Server);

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
