#include "client/account/user_data_manager.h"
#include "client/theme/texts.h"
#include "lobby/ranking/rank_reward_dialog.h"
#include "lobby/support/lobby_fixture.h"

namespace orvane::lobby {
namespace {

/// The season's award tiers, by the pointer from the battle page and the rival widget.
class RankRewardTest : public test::LobbyTest {
 protected:
  static RankRewardDialog& Dialog() { return *ui::Aim("RankRewardDialog").Candidates().at(0)->Get<RankRewardDialog>(); }
};

TEST_F(RankRewardTest, EachTabListsItsTiersAndAPreSeasonPaysNothing) {
  sim::Client& ann = Regular();
  Tap(ann, "RankReward");
  const auto in = ann.Enter();
  ASSERT_TRUE(Sees(Etc("UiRankRewardDesc")));
  EXPECT_EQ(Dialog().tabIndex(), 0);
  EXPECT_TRUE(Sees(Etc("SeasonAwardArena1"))) << "the first place of the ranking";

  // The leagues come from the highest down.
  Tap(ann, "RewardTabLeague");
  ASSERT_TRUE(Sees(Etc("SeasonAwardLeague19")));
  EXPECT_FALSE(ui::Driver::Shows(Etc("SeasonAwardLeague1"))) << "the lowest is far below";
  Tap(ann, "RewardTabRival");
  ASSERT_TRUE(Sees(Etc("UiRivalRankRewardDesc")));
  Tap(ann, "RewardTabGuild");
  ASSERT_TRUE(Sees(Etc("SeasonAwardGuild1")));

  // A pre-season shows its notice on every tab but the rivals'.
  UserData().userEvent.IsPreSeason = true;
  Tap(ann, "RewardTabArena");
  ASSERT_TRUE(Sees(Etc("popupFreeSeasonRewardDesc")));
  EXPECT_FALSE(ui::Driver::Shows("RankRewardItem"));
  Tap(ann, "RewardTabRival");
  ASSERT_TRUE(Sees(Etc("SeasonAwardRival1")));
  Tap(ann, "Close");

  // The rival widget opens the dialog on its own tab.
  Tap(ann, "RivalRewards");
  ASSERT_TRUE(Sees(Etc("UiRivalRankRewardDesc")));
  EXPECT_EQ(Dialog().tabIndex(), 2);
}

}  // namespace
}  // namespace orvane::lobby
