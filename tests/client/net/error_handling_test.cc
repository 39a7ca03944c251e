/*
 * Feeds errors and forced relay quits straight into the network manager of a logged-in client, and
 * checks what the player sees and loses. Results that are not plain failures stay silent, other
 * errors open one box and leave the scene alone, and a lost relay may cost a key saver or the
 * winning streak.
 */
#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/support/world_fixture.h"
#include "client/theme/texts.h"
#include "support/logged_problems.h"

namespace orvane {
namespace {

using protocol::ErrorCode;

class ErrorHandling : public test::WorldTest {
 protected:
  static void Fail(ErrorCode code, SocketResultType result = SocketResultType::Failed) {
    NetworkManager::Instance().DoErrorProcess(result, {code});
  }

  static size_t BoxesSaying(const std::string& title) { return ui::Aim(title).Candidates().size(); }

  sim::Client& ann = world.LogIn();
};

TEST_F(ErrorHandling, OnlyAFailureIsShownAndARefusedSeatWithoutARelayChangesNothing) {
  // The code is a real account error in each round, so the silence comes from the result type
  // alone.
  for (const SocketResultType result :
       {SocketResultType::Success, SocketResultType::FailedDebug, SocketResultType::FailedTimeout}) {
    Fail(ErrorCode::LOGIN_USER_INVALID_ACCOUNT, result);
  }
  // This one does count as a failure, but there is no relay instance that the refusal could
  // concern.
  Fail(ErrorCode::RELAY_UNABLE_REGISTRATION);
  world.Run(1);
  EXPECT_FALSE(ui::Driver::Shows("Ok"));
  EXPECT_TRUE(ann.IsRunning());
  EXPECT_EQ(NetworkManager::relayNetworkInstance(), nullptr);
}

TEST_F(ErrorHandling, AnyOtherErrorOutsideAMatchOnlyTellsThePlayer) {
  const SceneType scene = OrvaneSceneManager::Instance().currentSceneType();
  const ErrorCode code = ErrorCode::REG_MATCH_OVERFLOW_DECKCOST;
  const std::string& own = Tables().GetErrorText(ToUnderlying(code));
  // The table may hold no text for this code, and the box then shows the generic one.
  const std::string title = own.empty() ? GenericErrorText(ToUnderlying(code)) : own;
  Fail(code);
  ASSERT_TRUE(Sees(title, 1));
  PressOk(ann);
  world.Run(1);
  EXPECT_FALSE(ui::Driver::Shows(title));
  EXPECT_EQ(OrvaneSceneManager::Instance().currentSceneType(), scene);
  EXPECT_TRUE(ann.IsRunning());
}

TEST_F(ErrorHandling, ALostRelayIsToldOnceAndTheStreakIsLostOnlyInRankedPlayWithoutAKeySaver) {
  // Each OK goes back to the lobby, which this world has not loaded.
  const test::LoggedProblems noLobbyToOpen;
  NetworkManager& manager = NetworkManager::Instance();
  const std::string lost = Etc("MsgDisconnectInfo");
  // The test shares ownership of the item, so it can still read the count after the manager has
  // spent it.
  const auto saver =
      std::make_shared<UserItem>(UserItem{.itemID = 1, .itemCount = 1, .itemType = tables::ItemType::KeySaver});
  MyCollection().keyItem.push_back(saver);
  MyAccount().winSteak = 4;

  MainController::Instance().GameModeChange(GameMode::AI);
  manager.ForceQuitRelayNework("MsgDisconnectInfo");
  // The second quit arrives while the box of the first is open. It must neither open another box
  // nor charge the player again.
  manager.ForceQuitRelayNework("MsgDisconnectInfo");
  ASSERT_TRUE(Sees(lost, 1));
  EXPECT_EQ(BoxesSaying(lost), 1);
  EXPECT_EQ(MyAccount().winSteak, 4);
  // The quit used up the one key saver, which is why the streak still stands at 4.
  EXPECT_EQ(saver->itemCount, 0);
  PressOk(ann);
  world.Run(1);
  EXPECT_FALSE(manager.IngameForceQuitModalEnabled);

  // No key saver is left for these rounds, and the streak is 0 after them. Each box is closed
  // before the next quit, because a quit during an open box is ignored.
  for (const GameMode mode : {GameMode::Friend, GameMode::Pvp}) {
    SCOPED_TRACE(EnumName(mode));
    MainController::Instance().GameModeChange(mode);
    manager.ForceQuitRelayNework("MsgDisconnectInfo");
    ASSERT_TRUE(Sees(lost, 1));
    PressOk(ann);
    world.Run(1);
  }
  EXPECT_EQ(MyAccount().winSteak, 0);
  EXPECT_EQ(saver->itemCount, 0);
  EXPECT_TRUE(noLobbyToOpen.Mention("Lobby"));
}

}  // namespace
}  // namespace orvane
