#include <gtest/gtest.h>

#include "client/assets/sound_manager.h"
#include "client/theme/texts.h"
#include "client/toolbox/play_speed_changer.h"
#include "match/hud/head/balloons.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/in_game_states_ui.h"
#include "match/hud/in_game_ui.h"
#include "match/scene/game_modes.h"
#include "match/support/match_fixture.h"
#include "rules/player/player.h"

namespace orvane::match {
namespace {

using HudInMatchTest = test::MatchTest;

TEST_F(HudInMatchTest, TheCornerButtonsSendAnEmotionChangeTheSpeedAndSurrender) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  const auto tap = [&](const std::string& name) {
    ASSERT_TRUE(world.RunUntil([&] { return ui::Driver::CanTap(name); }, 3)) << name;
    world.RunUntil([] { return false; }, 0.4);
    client.hand().Tap(name);
  };
  const auto balloonShown = [&] { return me().PlayerInfo3D->node()->FindBelow<InGameEmoticonBallonUi>() != nullptr; };
  me().PlayerInfo3D->ShowEmoticon(404);
  EXPECT_FALSE(balloonShown()) << "an emoticon that this client does not know shows nothing";
  tap("Emotion");
  tap("Emoticon");
  EXPECT_TRUE(world.RunUntil(balloonShown, 1));

  for (const float speed : {2.0f, 4.0f, 1.0f}) {
    tap("Speed");
    EXPECT_EQ(AppClock().timeScale, speed);
  }

  tap("Surrender");
  tap(Etc("ButtonInfoConfirm"));
  ASSERT_TRUE(world.RunUntil([&] { return played.hasResult(); }, 30));
  EXPECT_EQ(played.nextScene(), SceneType::ResultLose);
}

TEST_F(HudInMatchTest, EachKindOfMatchHasItsOwnCornerButtons) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  InGameOptionUi& corner = *game().gameUi->ViewUi->optionUi;
  const auto buttonsIn = [&](GameMode mode) {
    MainController::Instance().GameModeChange(mode);
    corner.Initialize(&game());
    world.Step();
    std::string names;
    for (const std::string name : {"Emotion", "Speed", "Surrender"}) {
      if (ui::Driver::CanTap(name)) names += name;
    }
    return names;
  };
  PlaySpeedChanger::Set(4);
  EXPECT_EQ(buttonsIn(GameMode::Friend), "EmotionSurrender");
  EXPECT_EQ(AppClock().timeScale, 1);
  EXPECT_EQ(buttonsIn(GameMode::Tutorial), "Speed");

  Observ::Instance().OBSERV = true;
  corner.SetEnableSurrenderButton(false);
  EXPECT_EQ(buttonsIn(GameMode::Friend), "Surrender");
}

TEST_F(HudInMatchTest, TheMusicWarnsOfAnyLastBlowAndTheScreenOnlyOfOneAtThePlayer) {
  ASSERT_TRUE(StartMatch());
  const auto scope = client.Enter();
  InGameUi& hud = *game().gameUi;
  const auto check = [&](int ownMargin, int enemyMargin, GamePlayer& turnPlayer) {
    const auto leave = [](rules::Player& seat, int margin) {
      seat.HP.AddBase(seat.GetEnemyPlayer()->AP.Value() + margin - seat.HP.Value());
    };
    leave(*me().player, ownMargin);
    leave(*computer().player, enemyMargin);
    hud.CheckEmergencyInfo(&turnPlayer);
    return std::pair(SoundManager::Instance().currentMusic(), hud.EventUi->StatesUi->showsEmergency());
  };
  const auto calm = check(1, 1, me());
  const auto enemyInReach = check(1, 0, me());
  EXPECT_FALSE(calm.second);
  EXPECT_FALSE(enemyInReach.second);
  EXPECT_NE(enemyInReach.first, calm.first);
  EXPECT_EQ(check(0, 1, me()), std::pair(enemyInReach.first, true));
  EXPECT_EQ(check(0, 1, computer()), std::pair(enemyInReach.first, true));
  EXPECT_EQ(check(1, 1, computer()), calm);
}

}  // namespace
}  // namespace orvane::match
