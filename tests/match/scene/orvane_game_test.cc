/*
 * Plays whole matches against the computer in a simulated world and checks how they open, keep
 * time, and end. A test first adjusts the plan, then either calls StartMatch, which plays up to
 * the first card choice, or starts the match itself to step in while the room is still open. From
 * there it runs the world's clock and looks at the screen, the turn timer or the scene that comes
 * next. Tests that close a match and go on need WithoutLobby, because the lobby's scenes are
 * missing here.
 */
#include "match/scene/orvane_game.h"

#include "client/account/client_data.h"
#include "client/app/main_controller.h"
#include "client/net/peer/game_message_sender.h"
#include "client/theme/texts.h"
#include "match/board/map_loader.h"
#include "match/flow/game_state_manager.h"
#include "match/hud/cards/card_event.h"
#include "match/hud/cards/game_player_info_action_card_ui.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/in_game_view_ui.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/hud/widgets/time_slider.h"
#include "match/support/match_fixture.h"
#include "match/support/without_lobby.h"
#include "match/sync/game_message_sync.h"
#include "support/logged_problems.h"

namespace orvane::match {
namespace {

using OrvaneGameTest = test::MatchTest;

TEST_F(OrvaneGameTest, AMatchIsPlayedToItsResultByTaps) {
  ASSERT_TRUE(StartMatch());
  ASSERT_TRUE(played.PlayToEnd());
  // Either side may win. What counts is that the winning screen comes exactly when the local
  // player is still alive.
  EXPECT_EQ(played.nextScene() == SceneType::ResultWin, me().player->IsAlive());
  EXPECT_TRUE(game().sentErrorMails().empty());
}

TEST_F(OrvaneGameTest, WhenAGivenUpMatchFadesToItsResultTheButtonsGoWithTheBoard) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  // The button must be there to begin with, or its absence later would prove nothing.
  ASSERT_TRUE(ui::Driver::CanTap("Speed"));
  ASSERT_TRUE(played.player().Surrender());
  // The good-game button is offered while the fallen hero lies on the board.
  ASSERT_TRUE(world.RunUntil([&] { return game().DidGameEnd(); }, 60));
  ASSERT_TRUE(ui::Driver::CanTap("Emotion"));
  // The wait stops at whichever comes first, the next scene or the loss of the button. If the
  // scene is already set at that point, the buttons outlived the board.
  ASSERT_TRUE(world.RunUntil([&] { return played.nextScene() || !ui::Driver::CanTap("Speed"); }, 60));
  EXPECT_FALSE(played.nextScene()) << "the buttons were still lit when the result opened";
  EXPECT_FALSE(ui::Driver::CanTap("Emotion"));
  EXPECT_TRUE(world.RunUntil([&] { return played.hasResult(); }, 10));
}

TEST_F(OrvaneGameTest, TheFirstTurnComesSoonAfterTheWaitsOfTheOpening) {
  // The loading screen's 5 s, the board's 1.3 s, the map name's 0.2 s, the heroes' 1.767 s and two decks' flights
  // of 0.83 s each; the camera, the throw for the first turn and the showing of the decks get a few seconds more.
  constexpr double kLongestOpening = 17;
  const auto scope = client.Enter();
  played.Start(plan);
  ASSERT_TRUE(world.RunUntil([&] { return played.game() != nullptr; }, 30));
  // The measure begins once the game exists, so the time it took to appear is left out.
  const auto start = world.now();
  // The game and its state manager are looked up anew on each call, since either may still be
  // missing while the match opens.
  const auto turns = [&] {
    const GameStateManager* states = played.game() ? played.game()->gameStateManager.get() : nullptr;
    return states && states->currentStateType() == GameStateType::PlayerTurn;
  };
  ASSERT_TRUE(world.RunUntil(turns, 60));
  // The listed waits add up to 5 + 1.3 + 0.2 + 1.767 + 1.66 = 9.927 s, which leaves about 7 s of
  // the 17 for the rest.
  EXPECT_LT(std::chrono::duration<double>(world.now() - start).count(), kLongestOpening);
}

TEST_F(OrvaneGameTest, TheTutorialIsPlayedToItsEndAndWon) {
  // The plan has to be replaced before StartMatch, which hands it to the match.
  plan = sim::MatchPlan::Tutorial();
  ASSERT_TRUE(StartMatch());
  const int32_t firstTurn = game().BehaviourCount;
  world.Run(130);
  EXPECT_EQ(game().BehaviourCount, firstTurn) << "A pupil has no time limit";
  const float waited = game().gameMessageSync->waitingTime();
  // After 130 s without an answer, an unbroken wait would stand near 130. A value below 100 shows
  // that it was begun anew in between.
  EXPECT_TRUE(waited > 0 && waited < 100) << "the wait starts again rather than counting as long: " << waited;

  ASSERT_TRUE(played.PlayToEnd());
  EXPECT_EQ(played.nextScene(), SceneType::ResultWin);
  EXPECT_TRUE(played.reports().empty());
}

TEST_F(OrvaneGameTest, AMatchCanBeLeftAtAnyMomentAndAnotherBegun) {
  // Its check of the log runs in its destructor. Being declared first, it outlives the matches of
  // the loop and sees what they log while closing.
  const test::WithoutLobby withoutLobby;
  // The number is the moment of leaving and also the seed of the match and its plan, so the five
  // matches differ in more than their length.
  for (const int seconds : {0, 2, 7, 13, 21}) {
    sim::PlayedMatch left(world, client, seconds);
    left.Start(sim::MatchPlan::Random(seconds));
    ASSERT_TRUE(world.RunUntil([&] { return left.game(); }));
    // The moment is counted from the appearance of the game, so 0 leaves as soon as there is one.
    const auto moment = world.now() + std::chrono::seconds(seconds);
    ASSERT_TRUE(left.PlayUntil([&] { return world.now() >= moment; }));

    left.game()->RequestExitGame();
    EXPECT_TRUE(world.RunUntil([&] { return !left.game(); })) << seconds;
    // The world runs on for a while, so that anything left behind by the closed match can still
    // show itself in the log.
    world.Run(3);
  }
}

TEST_F(OrvaneGameTest, SeatsGoByNumberWhateverTheRoomsOrderAndTheSecondSeesTheRingTurned) {
  plan.localPlayerNumber = 2;
  played.Start(plan);
  ASSERT_FALSE(played.game()) << "The room must still be open to change";
  // Turning the list round must not move the seats: gamePlayers still holds number 1 first and
  // number 2 second.
  client.Do([] { std::ranges::reverse(MainController::Instance().roomInfo.Players); });
  ASSERT_TRUE(played.PlayUntil([&] { return IsAskedFor(PlayerBehaviourState::SelectCardTurnStart); }));

  ASSERT_EQ(game().gamePlayers.size(), 2u);
  EXPECT_EQ(game().gamePlayers[0]->PlayerNumber(), 1u);
  EXPECT_EQ(game().gamePlayers[1]->PlayerNumber(), 2u);
  EXPECT_TRUE(game().gamePlayers[1]->isLocalPlayer);
  // With the local player in seat 2, the root of the blocks is turned by half a circle.
  EXPECT_NEAR(game().mapLoader->blockRootTm()->localEuler().y, 180, 0.01f);
}

TEST_F(OrvaneGameTest, TheHighestScoreInTheRoomChoosesTheTimeLimits) {
  const test::WithoutLobby withoutLobby;
  // Ranks up to 850 points take their time, and those above are quicker.
  for (const auto [score, turnSeconds] : {std::pair(849.9f, 45.0f), std::pair(850.0f, 30.0f)}) {
    // Each score gets a match of its own, as the limits are checked in a running game and the
    // score must be set before that game exists.
    sim::PlayedMatch match(world, client, 1);
    match.Start(plan);
    ASSERT_FALSE(match.game());
    // Only one seat's score is changed. At 849.9 a turn lasts 45 s, while 850 itself already gives
    // the quicker 30 s.
    client.Do([score] { MainController::Instance().roomInfo.Players.back()->score = score; });
    ASSERT_TRUE(world.RunUntil([&] { return match.game() && match.game()->gameStateManager; }));
    world.Run(1);
    EXPECT_EQ(client.Do([&] { return match.game()->GetTimingData(IngameTime::INGAME_TURN_TIME); }), turnSeconds)
        << score;
    // The match is closed before the next round logs its own one in to the same client.
    client.Do([&] { match.game()->RequestExitGame(); });
    ASSERT_TRUE(world.RunUntil([&] { return !match.game(); }));
  }
}

// The message only says that something went wrong; the log says what.
TEST_F(OrvaneGameTest, ASeatThatTheTablesCannotFillEndsInAMessage) {
  // The listener has to exist before the match starts, or it would miss what is logged during
  // setup.
  const test::LoggedProblems problems;
  plan.computer.heroLevel = 99;
  played.Start(plan);
  ASSERT_TRUE(Sees(Etc("ExitGameWithLogicError")));
  // The match is still there while the message is open, so its tracker can be read. It names the
  // table that had no answer for level 99.
  EXPECT_NE(game().behaviourTracker().GenerateBehaviourTrackerString().find("character upgrade"), std::string::npos);
  EXPECT_TRUE(problems.Mention("cannot be played"));
  PressOk(client);
  EXPECT_EQ(played.nextScene(), SceneType::Lobby);
}

TEST_F(OrvaneGameTest, ABoardThatCannotBeBuiltEndsInAMessage) {
  const test::LoggedProblems problems;
  plan.mapID = 1;
  played.Start(plan);
  ASSERT_TRUE(Sees(Etc("ExitGameWithLogicError")));
  EXPECT_TRUE(problems.Mention("no map has the id 1"));
  PressOk(client);
  EXPECT_EQ(played.nextScene(), SceneType::Lobby);
}

TEST_F(OrvaneGameTest, HoldingABlockDescribesItUntilItIsLetGo) {
  ASSERT_TRUE(StartMatch());
  const auto in = client.Enter();
  const GameBlock* block = FirstOrDefault(game().mapLoader->gameBlockList(), [](const GameBlock* each) {
    return each->Is(tables::BlockType::Basic) && ui::Driver::CanTap(each);
  });
  ASSERT_TRUE(block);
  const std::string name = Etc(block->BlockInfo()->blockProp->nameAlias);
  // If the name were already on the screen, seeing it during the press would prove nothing.
  ASSERT_FALSE(ui::Driver::Shows(name));

  client.hand().Press(ui::Driver::PointOn(block));
  world.Run(1);
  EXPECT_TRUE(ui::Driver::Shows(name));
  client.hand().Release();
  world.Run(2);
  EXPECT_FALSE(ui::Driver::Shows(name));
}

TEST_F(OrvaneGameTest, TimeAwayCountsAgainstTheOwnTurnOnlyWhenAnotherDeviceWaits) {
  ASSERT_TRUE(StartMatch());
  const Ref<TimeSlider> timer = me().PlayerInfo2D->timeSlider;
  // Gives the seconds the turn timer lost over a pause, read just before the pause and just after
  // the return.
  const auto spent = [&](double secondsAway) {
    const float before = timer->currentRemainTime();
    client.app().SetPaused(true);
    world.Run(secondsAway);
    client.app().SetPaused(false);
    return before - timer->currentRemainTime();
  };
  // The simulated device keeps drawing while it is away, so its frames count once in any case.
  EXPECT_NEAR(spent(3), 3, 0.1f) << "Nobody waits in a training match";
  // The mode is switched in the middle of the match, so the rule has to follow the current mode
  // and not the one the match began with.
  client.Do([] { MainController::Instance().GameModeChange(GameMode::AI); });
  // The 3 s of frames are joined by the 3 s spent away, which makes 6.
  EXPECT_NEAR(spent(3), 6, 0.1f);
}

TEST_F(OrvaneGameTest, TheTurnWaitsForAReaderOnlyWhenNoOtherDeviceKeepsTime) {
  ASSERT_TRUE(StartMatch());
  const auto in = client.Enter();
  const Ref<TimeSlider> timer = me().PlayerInfo2D->timeSlider;
  const GameBlock* block = FirstOrDefault(game().mapLoader->gameBlockList(), [](const GameBlock* each) {
    return each->Is(tables::BlockType::Basic) && ui::Driver::CanTap(each);
  });
  ASSERT_TRUE(block);
  // Gives the seconds the timer lost during a press of 4 s on the block. If the clock waits for
  // the reader, only the short stretch before the description appears is lost.
  const auto spentReading = [&] {
    const float before = timer->currentRemainTime();
    client.hand().Press(ui::Driver::PointOn(block));
    world.Run(4);
    client.hand().Release();
    return before - timer->currentRemainTime();
  };
  // A player holds a die up to read what it rolls, and the clock waits for them as for any other card.
  const PlayerActionCardUi* die = nullptr;
  for (const Ref<PlayerActionCardUi>& card : game().gameUi->ViewUi->GetCardEvent()->HandOf(&me()).playerHands()) {
    if (card->actionCardData()->isDiceCard() && ui::Driver::CanTap(card.Get())) die = card.Get();
  }
  ASSERT_TRUE(die);
  // The timer is read before the release, so whatever the release sets off does not enter the
  // result. The first call leaves the card raised and the second one plays it, so the second has
  // to be the last step of the test.
  const auto spentHoldingCard = [&] {
    const float before = timer->currentRemainTime();
    client.hand().Press(ui::Driver::PointOn(die));
    world.Run(5);
    const float spent = before - timer->currentRemainTime();
    // Let go, it stays raised; a second press and release would play it.
    client.hand().Release();
    return spent;
  };
  // Opens the quit question and then the surrender question for 2 s each and closes both with
  // Back, so nothing is given up. With the last 0.1 s that makes 4.1 s: a running clock loses more
  // than 4, a waiting one little more than the 0.1.
  const auto spentAsked = [&] {
    const float before = timer->currentRemainTime();
    client.hand().Back();
    world.Run(2);
    EXPECT_TRUE(ui::Driver::Shows(Etc("popupQuit")));
    client.hand().Back();
    client.hand().Tap("Surrender");
    world.Run(2);
    EXPECT_TRUE(ui::Driver::Shows(Etc("popupSurrender")));
    client.hand().Back();
    world.Run(0.1);
    return before - timer->currentRemainTime();
  };
  // Until the description comes up, the press counts as time spent.
  EXPECT_LT(spentReading(), 0.5f) << "a training match";
  // The description of the block needs time to go away before the card is pressed.
  world.Run(2);
  EXPECT_LT(spentHoldingCard(), 0.1f);
  EXPECT_LT(spentAsked(), 0.2f);
  client.Do([] { MainController::Instance().GameModeChange(GameMode::AI); });
  // This mode charges time spent away from the app, yet the clock still waits for a reader.
  EXPECT_LT(spentReading(), 0.5f) << "a ranked match against the computer";
  EXPECT_LT(spentAsked(), 0.2f);
  client.Do([] { MainController::Instance().GameModeChange(GameMode::Pvp); });
  EXPECT_NEAR(spentReading(), 4, 0.1f) << "the other player's device counts down this turn too";
  EXPECT_GT(spentAsked(), 4);
  EXPECT_NEAR(spentHoldingCard(), 5, 0.1f);
}

TEST_F(OrvaneGameTest, ABlockChoiceEndsOnceByATapOrEmptyWhenItsTimeRunsOut) {
  ASSERT_TRUE(StartMatch());
  const auto in = client.Enter();
  const float limit = game().GetTimingData(IngameTime::INGAME_SELECT_BLOCK_TIME);
  const GameBlock* offered = game().mapLoader->FindBlock(3);
  for (const bool taps : {true, false}) {
    // The list must hold exactly one answer at the end. In the first round the tap gives the
    // block, and neither the limit nor the second tap adds to it. In the second round the limit
    // gives null, and the late tap adds nothing.
    std::vector<const GameBlock*> answers;
    game().SelectBlockWithSpecificBlocks({3}, SelectEffectType::Green,
                                         {kNoOwner, [&](GameBlock* block) { answers.push_back(block); }});
    if (taps) client.hand().Tap(offered);
    // One second beyond the limit makes sure that the time has run out before the late tap.
    world.Run(limit + 1);
    client.hand().Tap(offered);
    EXPECT_EQ(answers, std::vector{taps ? offered : nullptr}) << taps;
  }
}

TEST_F(OrvaneGameTest, ASurrenderLosesTheMatchAndTheResultSaysWhy) {
  ASSERT_TRUE(StartMatch());
  me().SendSurrenderMsg();
  ASSERT_TRUE(world.RunUntil([&] { return played.hasResult(); }));
  EXPECT_EQ(played.nextScene(), SceneType::ResultLose);
  EXPECT_EQ(ClientData::Instance().resultReason, Etc("MsgSurrenderDefeat"));
}

TEST_F(OrvaneGameTest, TheWinnerOfASurrenderIsToldWhoGaveUp) {
  ASSERT_TRUE(StartMatch());
  // Sends the surrender under the computer's number, so the local player is the one who wins.
  GameMessageSender::Surrender(computer().PlayerNumber());
  ASSERT_TRUE(world.RunUntil([&] { return played.hasResult(); }));
  EXPECT_EQ(played.nextScene(), SceneType::ResultWin);
  EXPECT_EQ(ClientData::Instance().resultReason, Etc("MsgSurrenderVictory", computer().PlayerName));
}

TEST_F(OrvaneGameTest, ASilentSeatIsSurrenderedUnlessAConnectionIsDown) {
  ASSERT_TRUE(StartMatch());
  // The other player is reported gone before the waiting begins and back after 10 s. After 10 s
  // more, the routine must still be waiting and nobody may have been surrendered.
  computer().OnRemotePlayerDisconnected(30);
  const RoutineHandle waiting = game().StartRoutine(computer().ShowWaitingGameMessage());
  world.Run(10);
  computer().OnRemotePlayerReconnected();
  world.Run(10);
  EXPECT_TRUE(waiting.running());
  EXPECT_EQ(computer().surrenderState(), GamePlayer::SurrenderState::NotSurrender);

  // With the connection up again and the seat still silent, the same wait now runs on to a forced
  // surrender.
  ASSERT_TRUE(world.RunUntil([&] { return played.hasResult(); }));
  EXPECT_EQ(played.nextScene(), SceneType::ResultWin);
  // Exactly one mail goes out, whereas a match played to its end sends none.
  EXPECT_EQ(game().sentErrorMails(), std::vector{OrvaneGame::ErrorSendType::ForceSurrender});
}

}  // namespace
}  // namespace orvane::match
