#include "client/account/user_data_manager.h"
#include "client/theme/texts.h"
#include "lobby/journal/dungeon_pass_dialog.h"
#include "lobby/support/lobby_fixture.h"

namespace orvane::lobby {
namespace {

TEST(DungeonPassFill, CountsFromThePreviousThresholdOverTheLevelsOwnStep) {
  const struct {
    int32_t shown, previous, step;
    float fill;
  } cases[] = {
      {250, 100, 150, 1.0f},  // Thresholds 100 and 250: full at 250, where the remainder would show two thirds.
      {175, 100, 150, 0.5f}, {100, 100, 150, 0.0f}, {40, 0, 100, 0.4f},  // The first level counts from nothing.
      {50, 50, 0, 0.0f},                                                 // A level without a step of its own.
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(DungeonPassFill(c.shown, c.previous, c.step), c.fill) << c.shown << " of " << c.step;
  }
}

class DungeonPassTest : public test::LobbyTest {};

// The first level costs 30 points, which a new account can buy for its gems, and pays 100 gold.
TEST_F(DungeonPassTest, ALevelIsBoughtOpenForGemsAndClaimedOnce) {
  sim::Client& ann = Regular();
  const int64_t gems = UserData().moneyData.gems;
  const int64_t gold = UserData().moneyData.gold;
  Tap(ann, "DungeonPass");
  ASSERT_TRUE(Sees(Etc("UiDungeonpassTitle")));
  Tap(ann, "Unlock");
  PressOk(ann);
  ASSERT_TRUE(world.RunUntil([] { return UserData().userEvent.dungeonPassInfo.point == 30; }));
  EXPECT_EQ(UserData().moneyData.gems, gems - 30);

  // The rebuilt pass shows the level that may now be claimed.
  world.Run(1);
  Tap(ann, "Claim");
  ASSERT_TRUE(world.RunUntil([&] { return UserData().moneyData.gold == gold + 100; }));
  ASSERT_TRUE(Sees(Etc("UiDungeonpassButton2"))) << "the premium reward is left";
  EXPECT_FALSE(UserData().userEvent.dungeonPassInfo.dungeonPassRewardList.at(0).rewardGet);
}

}  // namespace
}  // namespace orvane::lobby
