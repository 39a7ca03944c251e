#include "match/scene/orvane_game.h"

#include "client/account/client_data.h"
#include "client/theme/texts.h"
#include "match/support/match_fixture.h"

namespace orvane::match {
namespace {

using OrvaneGameTest = test::MatchTest;

TEST_F(OrvaneGameTest, AMatchIsPlayedToItsResultByTaps) {
  ASSERT_TRUE(StartMatch());
  ASSERT_TRUE(played.PlayToEnd());
  EXPECT_EQ(played.nextScene() == SceneType::ResultWin, me().player->IsAlive());
  EXPECT_TRUE(game().sentErrorMails().empty());
}

TEST_F(OrvaneGameTest, ASeatThatTheTablesCannotFillEndsInAMessage) {
  plan.computer.heroLevel = 99;
  played.Start(plan);
  ASSERT_TRUE(Sees(Etc("ExitGameWithLogicError")));
  EXPECT_NE(game().behaviourTracker().GenerateBehaviourTrackerString().find("character upgrade"), std::string::npos);
  PressOk(client);
  EXPECT_EQ(played.nextScene(), SceneType::Lobby);
}

TEST_F(OrvaneGameTest, ASurrenderLosesTheMatch) {
  ASSERT_TRUE(StartMatch());
  me().SendSurrenderMsg();
  ASSERT_TRUE(world.RunUntil([&] { return played.hasResult(); }));
  EXPECT_EQ(played.nextScene(), SceneType::ResultLose);
}

TEST_F(OrvaneGameTest, ASilentSeatIsSurrenderedUnlessAConnectionIsDown) {
  ASSERT_TRUE(StartMatch());
  computer().OnRemotePlayerDisconnected(30);
  const RoutineHandle waiting = game().StartRoutine(computer().ShowWaitingGameMessage());
  world.Run(10);
  computer().OnRemotePlayerReconnected();
  world.Run(10);
  EXPECT_TRUE(waiting.running());
  EXPECT_EQ(computer().surrenderState(), GamePlayer::SurrenderState::NotSurrender);

  ASSERT_TRUE(world.RunUntil([&] { return played.hasResult(); }));
  EXPECT_EQ(played.nextScene(), SceneType::ResultWin);
  EXPECT_EQ(game().sentErrorMails(), std::vector{OrvaneGame::ErrorSendType::ForceSurrender});
}

}  // namespace
}  // namespace orvane::match
