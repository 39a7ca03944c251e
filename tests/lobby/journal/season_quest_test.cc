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

std::string SeasonQuestTitle(uint32_t questId) {
  return QuestText(Tables().questinfoTable().FindQuestInfo(questId)->title);
}

class SeasonQuestTest : public test::LobbyTest {
 protected:
  // The button of the season quest row that shows this title.
  static Node* SeasonRowButton(const std::string& title, std::string_view button) {
    for (Node* shown : ui::Aim(title).Candidates()) {
      for (Node* row = shown; row; row = row->parent()) {
        if (row->name == "SeasonQuestItem") return row->FindDescendant(button);
      }
    }
    return nullptr;
  }
  static UserSeasonQuestPtr Quest(uint32_t questId) { return UserData().questListData.FindSeasonQuest(questId); }
};

TEST_F(SeasonQuestTest, AQuestIsSkippedAndClaimedFromTheBattlePageAndItsMilestoneThenPays) {
  sim::Client& ann = Regular();
  Tap(ann, "SeasonQuest");
  ASSERT_TRUE(world.RunUntil([] { return DialogManager::Instance().GetDialog<SeasonQuestDialog>() != nullptr; }));
  const std::string title = SeasonQuestTitle(kRegularOfTheSeason);
  ASSERT_TRUE(Sees(title));
  EXPECT_FALSE(ui::Driver::Shows("MilestoneClaim")) << "no milestone is reached yet";

  const int64_t gems = UserData().moneyData.gems;
  Tap(ann, SeasonRowButton(title, "SeasonQuestSkip"));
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
  ASSERT_TRUE(world.RunUntil([&] { return UserData().moneyData.gold == gold + 750; }));
  EXPECT_TRUE(Quest(kFirstMilestone)->IsRewarded) << "a claimed milestone stays, taken";
  ASSERT_TRUE(world.RunUntil([] { return !ui::Driver::Shows("MilestoneClaim"); }));
}

}  // namespace
}  // namespace orvane::lobby
