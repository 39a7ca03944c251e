/*
 * Plays lobby journeys with a whole client against the server: a chest from its unlocking to its
 * coins, a refused claim of win streak keys, and the back key on a result. A test first sets the
 * client's data, then loads the lobby or result scene so that the scene is built from it, and
 * waits for the scene before it taps.
 */
#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "lobby/rewards/chest_terms.h"
#include "lobby/support/lobby_fixture.h"

namespace orvane::lobby {
namespace {

using ChestRoadTest = test::LobbyTest;

TEST_F(ChestRoadTest, AChestIsUnlockedOpenedAndCollected) {
  sim::Client& ann = Regular();
  // The welcome chest needs no unlocking. Here the client takes it for one that does, and the server, which still
  // knows better, has it unlocked at once.
  const tables::BoxList& welcome = *ChestInSlot(1);
  const_cast<tables::BoxList&>(welcome).openDelay = 300;
  OrvaneSceneManager::Instance().ChangeScene(SceneType::Lobby);
  AwaitScene(SceneType::Lobby);
  // What the chest holds is not fixed here, so the check at the end just asks for more gold than
  // this.
  const int64_t goldBefore = UserData().moneyData.gold;
  Tap(ann, "ChestSlot1");
  Tap(ann, "OpenChest");
  ASSERT_TRUE(world.RunUntil([] { return MyCollection().BoxData.unlockSlot == 1; }));
  Tap(ann, "BoxOpenDialog/Close");
  ASSERT_TRUE(Sees("Open!", 600));

  // The same tap that brought up the dialog before now leads straight to the opening scene, since
  // the chest is ready.
  Tap(ann, "ChestSlot1");
  AwaitScene(SceneType::BoxOpen);
  Tap(ann, "Next");
  AwaitScene(SceneType::Lobby);
  EXPECT_FALSE(MyCollection().FindBoxItemSlot(1));
  EXPECT_GT(UserData().moneyData.gold, goldBefore);
}

TEST_F(ChestRoadTest, ARefusedClaimOfTheKeysLeavesAMessageAndWorkingButtons) {
  sim::Client& ann = Regular();
  UserData().characterData.changeWinSteak = 3;
  OrvaneSceneManager::Instance().ChangeScene(SceneType::Lobby);
  AwaitScene(SceneType::Lobby);
  Tap(ann, "WinStreakKey");
  PressOk(ann);
  Tap(ann, "ChestSlot1");
  AwaitScene(SceneType::BoxOpen);
}

TEST_F(ChestRoadTest, TheBackKeyLeadsFromAResultToTheLobbyAndNotIntoTheMatch) {
  sim::Client& ann = Regular();
  MainController::Instance().GameModeChange(GameMode::Training);
  // The win is shown straight after the defeat, so a back key that went to the scene before would
  // land on ResultLose.
  for (const SceneType scene : {SceneType::ResultLose, SceneType::ResultWin}) {
    OrvaneSceneManager::Instance().ChangeScene(scene);
    AwaitScene(scene);
  }
  ann.hand().Back();
  AwaitScene(SceneType::Lobby);
}

}  // namespace
}  // namespace orvane::lobby
