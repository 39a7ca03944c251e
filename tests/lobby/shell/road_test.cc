#include <random>

#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/theme/texts.h"
#include "client/widgets/ui_root.h"
#include "engine/render/screen.h"
#include "engine/ui/control.h"
#include "lobby/support/lobby_fixture.h"
#include "sim/match/played_match.h"

namespace orvane::lobby {
namespace {

/// Walks the road from the first start to a match and back, with nothing but the pointer and the back key.
class RoadTest : public test::LobbyTest {
 protected:
  static SceneType Scene() { return OrvaneSceneManager::Instance().currentSceneType(); }

  /// Taps these, plays the match that they lead to, and goes through its result until the goal can be tapped.
  void Play(sim::Client& client, std::initializer_list<const char*> taps, const ui::Aim& goal = "Battle") {
    sim::PlayedMatch match(world, client, 1);
    for (const char* name : taps) Tap(client, name);
    match.Follow();
    ASSERT_TRUE(world.RunUntil([&] { return match.game() != nullptr; }));
    ASSERT_TRUE(match.PlayToEnd());
    TapOnUntil(client, goal);
  }

  /// Goes on through results, chests and pop-ups.
  void TapOnUntil(sim::Client& client, const ui::Aim& goal) {
    for (int second = 0; second < 60; ++second) {
      world.Run(1);
      if (ui::Driver::CanTap(goal)) return;
      for (const char* name : {"Confirm", "Next", "Skip", "LobbyRewardPopup"}) {
        if (ui::Driver::CanTap(name)) client.hand().Tap(name);
      }
    }
    FAIL() << "never came to " << goal.Describe() << " in " << EnumName(Scene());
  }
};

TEST_F(RoadTest, FromTheFirstStartToARankedMatchAndOverARestart) {
  sim::Client& ann = Newcomer();
  EXPECT_FALSE(ui::Driver::CanTap("Options"));
  // The first lobby after the tutorial shows the day's stamps, made at the log-in: a tap stamps the monthly sheet and
  // turns to the weekly one, and the next stamps that and closes the sheets.
  ASSERT_NO_FATAL_FAILURE(Play(ann, {"Battle"}, "Sheet"));
  EXPECT_EQ(UserData().userEvent.MonthlyStamp, 1);
  EXPECT_EQ(UserData().userEvent.WeeklyStamp, 1);
  Tap(ann, "Sheet");
  world.Run(2);
  ASSERT_TRUE(ui::Driver::CanTap("Sheet"));
  Tap(ann, "Sheet");
  ASSERT_NO_FATAL_FAILURE(TapOnUntil(ann, "Battle"));
  EXPECT_FALSE(ui::Driver::Shows("Sheet"));
  EXPECT_FALSE(UserData().userEvent.MonthlyRewardGet) << "the stamp is shown once";
  EXPECT_FALSE(UserData().characterData.IsBeforeTutorial());
  EXPECT_TRUE(ui::Driver::CanTap("Options"));

  const int64_t goldBefore = UserData().moneyData.gold;
  // The welcome chest needs no unlocking, so one press opens it.
  Tap(ann, "ChestSlot1");
  AwaitScene(SceneType::BoxOpen);
  ASSERT_NO_FATAL_FAILURE(TapOnUntil(ann, "Battle"));
  EXPECT_FALSE(MyCollection().FindBoxItemSlot(1));
  EXPECT_GT(UserData().moneyData.gold, goldBefore);
  EXPECT_TRUE(ui::Driver::Shows(ToText(UserData().moneyData.gold, "N0")));

  ASSERT_NO_FATAL_FAILURE(Play(ann, {"Battle", "Training", "StartTraining"}));
  ASSERT_NO_FATAL_FAILURE(Play(ann, {"Battle", "StartBattle", "PlayRanked"}));
  const auto standing = [] {
    return std::tuple(UserData().UserRank.RankPoint, UserData().characterData.SaveExp, UserData().moneyData.gold,
                      UserData().characterData.changeWinSteak, MyCollection().FindBoxItemSlot(1) != nullptr);
  };
  const auto before = standing();
  EXPECT_GT(UserData().characterData.SaveExp, 0);
  EXPECT_TRUE(ui::Driver::Shows(Etc("MainMenuRankPoint", UserData().UserRank.RankPoint)));
  EXPECT_EQ(UserData().UserRivalLeague.myRivalData->RankPoint, UserData().UserRank.RankPoint);

  ann.Launch();
  AwaitScene(SceneType::Lobby);
  EXPECT_EQ(standing(), before);
}

/// A point on one of the controls that can be pressed, or now and then anywhere.
Vec2 AnyTarget(std::mt19937& random) {
  std::vector<ui::Control*> controls = UIRoot::Instance().node()->FindAllBelow<ui::Control>();
  std::ranges::shuffle(controls, random);
  const auto reachable = std::ranges::find_if(controls, [](ui::Control* each) { return ui::Driver::CanTap(each); });
  if (reachable != controls.end() && random() % 4 != 0) return ui::Driver::PointOn(*reachable);
  const Vec2 part{random() % 1000, random() % 1000};
  return Screen::Current().size * part / 1000.0f;
}

// Each value of --gtest_random_seed takes another walk.
TEST_F(RoadTest, RandomTapsAndBackKeysNeverLeaveAScreenThatTakesNoInput) {
  std::mt19937 random(static_cast<uint32_t>(GTEST_FLAG_GET(random_seed)));
  sim::Client* player = &Regular();
  for (int step = 1; step <= 2500; ++step) {
    if (random() % 10 == 0) {
      player->hand().Back();
    } else {
      player->hand().TapAt(AnyTarget(random));
    }
    // Quitting, deleting the account and starting a match all leave the lobby behind.
    if (!player->IsRunning() || Scene() == SceneType::InGame || ui::Driver::Shows(Etc("AccountDeleteConfirmDesc"))) {
      player->Close();
      player = &Regular();
    }
    if (step % 50 != 0) continue;
    const auto takesInput = [] { return UIRoot::IsEventSystemEnable() || Scene() == SceneType::InGame; };
    ASSERT_TRUE(world.RunUntil(takesInput)) << "at step " << step << " in " << EnumName(Scene());
  }
}

}  // namespace
}  // namespace orvane::lobby
