#include <gtest/gtest.h>

#include "client/theme/texts.h"
#include "match/hud/head/balloons.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/in_game_ui.h"
#include "match/support/match_fixture.h"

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
  tap("Emotion");
  tap("Emoticon");
  EXPECT_TRUE(
      world.RunUntil([&] { return me().PlayerInfo3D->node()->FindBelow<InGameEmoticonBallonUi>() != nullptr; }, 1));

  for (const float speed : {2.0f, 4.0f, 1.0f}) {
    tap("Speed");
    EXPECT_EQ(AppClock().timeScale, speed);
  }

  tap("Surrender");
  tap(Etc("ButtonInfoConfirm"));
  ASSERT_TRUE(world.RunUntil([&] { return played.hasResult(); }, 30));
  EXPECT_EQ(played.nextScene(), SceneType::ResultLose);
}

}  // namespace
}  // namespace orvane::match
