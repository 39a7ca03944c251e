/*
 * Drives the season quest dialog by taps on a running client, and checks both the screen and the
 * client's user data. Each test opens the dialog from the lobby, finishes quests by skipping them
 * for gems, claims them, and then claims the milestones that those claims complete. Quests and
 * milestones are looked up by id in the same list, but a claimed quest leaves it while a claimed
 * milestone stays with IsRewarded set. Balances are read just before the step under test, so the
 * checks are on differences.
 */
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/dialog_manager.h"
#include "client/theme/texts.h"
#include "lobby/journal/season_quest_dialog.h"
#include "lobby/support/lobby_fixture.h"
#include "tables/data_table.h"
#include "tables/lobby/quest_info_table.h"

namespace orvane::lobby {
namespace {

constexpr uint32_t kSeasonAllClear = 70050001;
constexpr uint32_t kFirstMilestone = 70050011;
constexpr uint32_t kRegularOfTheSeason = 70050101;  // Play 3 ranked matches, for 250 gold; a skip costs 10 gems.
constexpr uint32_t kWinnerOfTheSeason = 70050102;   // Win 2 ranked matches, for 20 gems; a skip costs 15 gems.
constexpr uint32_t kSecondMilestone = 70050012;     // A choice box of 1000 gold, 50 gems or 100 craft crystals.

// The title in the form that the rows show, so that it can find a row on screen. The id has to be
// in the quest table, since the entry is dereferenced directly.
std::string SeasonQuestTitle(uint32_t questId) {
  return QuestText(Tables().questinfoTable().FindQuestInfo(questId)->title);
}

class SeasonQuestTest : public test::LobbyTest {
 protected:
  // The button of the season quest row that shows this title.
  static Node* SeasonRowButton(const std::string& title, std::string_view button) {
    // The rows share one node name, so the title tells them apart: the climb goes from each node
    // that shows it up to the enclosing row, and the button is sought only below that row. Null
    // means that no row shows the title or that the row has no such button at the moment, which is
    // what the waits below poll for.
    for (Node* shown : ui::Aim(title).Candidates()) {
      for (Node* row = shown; row; row = row->parent()) {
        if (row->name == "SeasonQuestItem") return row->FindDescendant(button);
      }
    }
    return nullptr;
  }
  // Looked up afresh at each call, so that a wait sees the list change; null once a claimed quest
  // has left it.
  static UserSeasonQuestPtr Quest(uint32_t questId) { return UserData().questListData.FindSeasonQuest(questId); }
  void OpenSeasonQuests(sim::Client& client) {
    Tap(client, "SeasonQuest");
    // A fatal assertion only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // end the test as well.
    ASSERT_TRUE(world.RunUntil([] { return DialogManager::Instance().GetDialog<SeasonQuestDialog>() != nullptr; }));
  }
  void SkipAndClaim(sim::Client& client, uint32_t questId) {
    const std::string title = SeasonQuestTitle(questId);
    ASSERT_TRUE(Sees(title));
    Tap(client, SeasonRowButton(title, "SeasonQuestSkip"));
    // Until the row offers its claim button the lookup gives null, and there would be nothing to
    // tap.
    ASSERT_TRUE(world.RunUntil([&] { return SeasonRowButton(title, "SeasonQuestClaim") != nullptr; }));
    Tap(client, SeasonRowButton(title, "SeasonQuestClaim"));
    ASSERT_TRUE(world.RunUntil([&] { return Quest(questId) == nullptr; }));
  }
};

TEST_F(SeasonQuestTest, AQuestIsSkippedAndClaimedFromTheBattlePageAndItsMilestoneThenPays) {
  sim::Client& ann = Regular();
  ASSERT_NO_FATAL_FAILURE(OpenSeasonQuests(ann));
  const std::string title = SeasonQuestTitle(kRegularOfTheSeason);
  ASSERT_TRUE(Sees(title));
  EXPECT_FALSE(ui::Driver::Shows("MilestoneClaim")) << "no milestone is reached yet";

  const int64_t gems = UserData().moneyData.gems;
  Tap(ann, SeasonRowButton(title, "SeasonQuestSkip"));
  // A skip completes the quest but keeps it listed until it is claimed, so the lookup can be
  // dereferenced here.
  ASSERT_TRUE(world.RunUntil([] { return Quest(kRegularOfTheSeason)->IsComplete(); }));
  EXPECT_EQ(UserData().moneyData.gems, gems - 10);

  const int64_t gold = UserData().moneyData.gold;
  ASSERT_TRUE(world.RunUntil([&] { return SeasonRowButton(title, "SeasonQuestClaim") != nullptr; }));
  Tap(ann, SeasonRowButton(title, "SeasonQuestClaim"));
  ASSERT_TRUE(world.RunUntil([&] { return UserData().moneyData.gold == gold + 250; }));
  EXPECT_EQ(Quest(kRegularOfTheSeason), nullptr) << "a claimed quest leaves the list";
  ASSERT_TRUE(world.RunUntil([&] { return !ui::Driver::Shows(title); }));
  EXPECT_EQ(Quest(kSeasonAllClear)->GoalStatus, 1);

  Tap(ann, "MilestoneClaim");
  // Counted from before the quest's claim: 250 gold for the quest and 500 for the milestone make
  // 750.
  ASSERT_TRUE(world.RunUntil([&] { return UserData().moneyData.gold == gold + 750; }));
  EXPECT_TRUE(Quest(kFirstMilestone)->IsRewarded) << "a claimed milestone stays, taken";
  ASSERT_TRUE(world.RunUntil([] { return !ui::Driver::Shows("MilestoneClaim"); }));
}

// The second milestone pays a choice box: the player picks in the chest scene, and the claim carries that pick.
TEST_F(SeasonQuestTest, AMilestoneOfAChoiceBoxIsClaimedWithWhatThePlayerPicked) {
  sim::Client& ann = Regular();
  ASSERT_NO_FATAL_FAILURE(OpenSeasonQuests(ann));
  ASSERT_NO_FATAL_FAILURE(SkipAndClaim(ann, kRegularOfTheSeason));
  ASSERT_NO_FATAL_FAILURE(SkipAndClaim(ann, kWinnerOfTheSeason));
  // Read after both claims, so the 250 gold of the first quest is already in it and only the
  // milestone's 500 is measured.
  const int64_t gold = UserData().moneyData.gold;
  Tap(ann, "MilestoneClaim");  // The first, of gold, leaves the second as the only one to claim.
  ASSERT_TRUE(world.RunUntil([&] { return UserData().moneyData.gold == gold + 500; }));
  ASSERT_TRUE(Quest(kSecondMilestone)->IsComplete());

  // The skips (10 and 15 gems) and the second quest's 20 gems are settled by now, which leaves the
  // pick's 50 as the only change to see.
  const int64_t gems = UserData().moneyData.gems;
  Tap(ann, "MilestoneClaim");
  AwaitScene(SceneType::BoxOpen);
  Tap(ann, "Choice40000002");
  Tap(ann, "Confirm");
  AwaitScene(SceneType::Lobby);
  ASSERT_TRUE(world.RunUntil([&] { return UserData().moneyData.gems == gems + 50; }));
  EXPECT_TRUE(Quest(kSecondMilestone)->IsRewarded);
  EXPECT_EQ(UserData().moneyData.gold, gold + 500) << "only the pick is paid";
}

}  // namespace
}  // namespace orvane::lobby
