#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "lobby/support/lobby_fixture.h"

namespace orvane::lobby {
namespace {

/// The game-mode selection, which opens first only where the scene manager is configured so.
class SelectGameModeTest : public test::LobbyTest {};

TEST_F(SelectGameModeTest, TheConfiguredFirstSceneLeadsByAModeToTheRuleBook) {
  sim::Client& ann = Regular();
  {
    const auto in = ann.Enter();
    OrvaneSceneManager::ConfigureInitScene(SceneType::SelectGameMode);
    MainController::Instance().MoveToGame();
  }
  AwaitScene(SceneType::SelectGameMode);
  const auto in = ann.Enter();

  // Team battles cannot be chosen; a duel can.
  Tap(ann, "TeamBattle");
  world.Step();
  EXPECT_FALSE(ui::Driver::CanTap("ModeNext"));
  Tap(ann, "Pvp");
  Tap(ann, "ModeNext");
  AwaitScene(SceneType::RuleBook);
  EXPECT_EQ(MainController::Instance().gameMode(), GameMode::Pvp);
}

}  // namespace
}  // namespace orvane::lobby
