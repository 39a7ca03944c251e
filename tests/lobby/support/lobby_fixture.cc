/*
 * Sets up the worlds that the lobby's tests run in and moves their clients to a known place.
 * Whatever options a test passes, its client set-up is wrapped so that the match and the lobby are
 * registered after it. The helpers advance the world until a condition holds, and those that wait
 * for a scene or a match throw if it never comes.
 */
#include "lobby/support/lobby_fixture.h"

#include <map>
#include <memory>

#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "core/files.h"
#include "lobby/templates.h"
#include "match/templates.h"
#include "sim/match/played_match.h"

namespace orvane::test {
namespace {

// A test's own set-up of each game, if it has one, comes first.
sim::WorldOptions WithWholeGame(sim::WorldOptions options) {
  // The test's own set-up is moved into the lambda before the lambda takes its place, so the call
  // to it does not call itself.
  options.setUpClient = [own = std::move(options.setUpClient)] {
    if (own) own();
    match::RegisterMatch();
    lobby::RegisterLobby();
    // Every new account has hero passes, whose notice would greet each test; those about it ask for it.
    MainController::Instance().ShowHeroPassNotice = true;
  };
  return options;
}

}  // namespace

LobbyTest::LobbyTest(sim::WorldOptions options) : WorldTest(WithWholeGame(std::move(options))) {}

sim::Client& LobbyTest::Newcomer() {
  sim::Client& client = world.LogIn();
  AwaitScene(SceneType::Lobby);
  return client;
}

sim::Client& LobbyTest::Regular() {
  sim::Client& client = Newcomer();
  // The tutorial is cleared by a request, not played, and the client is then launched again, so
  // the lobby is awaited a second time.
  Ask<protocol::SC_CLEAR_TUTORIAL>([](auto& outcome) { GameServer().RequestTutorial(outcome); });
  client.Launch();
  AwaitScene(SceneType::Lobby);
  return client;
}

void LobbyTest::AwaitScene(SceneType scene) {
  const bool arrived = world.RunUntil([&] {
    const OrvaneSceneManager* scenes = OrvaneSceneManager::Existing();
    // The scene's type alone is not enough, since a change may still be under way.
    return scenes && scenes->currentSceneType() == scene && !scenes->isChangingScene();
  });
  if (!arrived) throw std::runtime_error("The scene never opened: " + std::string(EnumName(scene)));
  world.Step();
}

void LobbyTest::Tap(sim::Client& client, const ui::Aim& aim) {
  const auto in = client.Enter();
  world.RunUntil([&] { return ui::Driver::CanTap(aim); });
  client.hand().Tap(aim);
}

PlayerInfoPtr LobbyTest::StartTraining(sim::Client& client) {
  sim::PlayedMatch match(world, client, 1);
  Tap(client, "Training");
  Tap(client, "StartTraining");
  match.Follow();
  if (!world.RunUntil([&] { return match.game() != nullptr; })) throw std::runtime_error("The training never started");
  PlayerInfoPtr seat = client.Do([] { return MainController::Instance().roomInfo.FindLocalPlayer(); });
  if (!seat) throw std::runtime_error("The training has no seat for the player");
  return seat;
}

sim::WorldOptions StoredAccounts(std::string_view file) {
  static const TemporaryFolder folder;
  sim::WorldOptions options;
  options.server.store = folder / std::string(file);
  // The folder is shared by the whole run, so an earlier store of the same name is deleted here; a
  // missing file is no error.
  std::filesystem::remove(options.server.store);
  return options;
}

const SheetEdit& CheapFounding() {
  static const SheetEdit edit{"ConstDataValue", "constEnum,constValue\nGUILD_CREATE_LEVEL,1\nGUILD_CREATE_COST," +
                                                    std::to_string(kCheapFoundingPrice)};
  return edit;
}

sim::WorldOptions EditedWorld(std::string_view file, const std::vector<SheetEdit>& edits, EditedFor readers) {
  static std::map<std::string, std::unique_ptr<tables::DataTable>> built;
  std::string key;
  for (const SheetEdit& edit : edits) {
    // The zero characters keep the fields apart: sheet "ab" with csv "c" and sheet "a" with csv
    // "bc" get different keys.
    key += edit.sheet + '\0' + edit.csv + '\0' + (edit.replacesSheet ? '1' : '0') + '\0';
  }
  // A new key gets an empty slot, filled through this reference.
  std::unique_ptr<tables::DataTable>& tables = built[key];
  if (!tables) tables = EditedTables(edits);

  sim::WorldOptions options = StoredAccounts(file);
  // The server gets a bare pointer; the static map keeps the tables alive.
  options.server.tables = tables.get();
  if (readers == EditedFor::ServerAndClients) {
    // The edits are copied, as the set-up may run after the caller's list is gone.
    options.setUpClient = [edits] { ClientTables::Instance().LoadTablesFrom(EditedTableFiles(edits)); };
  }
  return options;
}

}  // namespace orvane::test
