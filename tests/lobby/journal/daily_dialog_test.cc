#include "lobby/journal/daily_dialog.h"

#include <gmock/gmock.h>

#include "client/account/user_data_manager.h"
#include "client/support/screen_fixture.h"
#include "client/theme/sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lobby/journal/journal_templates.h"
#include "tables/color_table.h"

namespace orvane::lobby {
namespace {

/// The attendance sheets on their own: the monthly sheet of 28 days and the weekly one of 7.
class DailyDialogTest : public test::ScreenTest {
 protected:
  DailyDialogTest() {
    RegisterJournal();
    UserEvent& events = UserData().userEvent;
    events.MonthlyStampTableID = 1;
    events.WeeklyStampTableID = 2;
    events.MonthlyStamp = 3;
    events.WeeklyStamp = 2;
  }

  void StampBy(bool monthly, bool weekly) {
    UserData().userEvent.MonthlyRewardGet = monthly;
    UserData().userEvent.WeeklyRewardGet = weekly;
  }

  void Wait(float seconds) { StepSeconds(seconds); }
  static std::string TextOf(const char* name) {
    const std::vector<Node*> labels = ui::Aim(name).Candidates();
    return labels.empty() ? "" : labels.front()->Get<ui::Label>()->text();
  }
  int closed = 0;
};

TEST_F(DailyDialogTest, BothNewStampsAreMadeOneTapAfterTheOther) {
  StampBy(true, true);
  DailyDialog& dialog = *DailyDialog::DoModal({kNoOwner, [this] { ++closed; }});
  Wait(1);
  EXPECT_EQ(dialog.tabIndex(), 0);
  EXPECT_FALSE(ui::Driver::Shows("MonthlyTab")) << "no tabs while stamping";
  EXPECT_TRUE(ui::Driver::Shows("DailyRewardMail")) << "the day's reward has gone to the mail, and it says so";
  // Both sheets share the title, so without tabs a line under it says which one this is.
  EXPECT_TRUE(ui::Driver::Shows("DailySheetName"));
  EXPECT_EQ(TextOf("DailySheetName"), "Monthly sheet");
  player.Tap("DailyTitle");  // Anywhere on the dialog, not only on the days.
  player.Tap("Sheet");       // A tap while the stamp lands is ignored.
  Wait(1);
  EXPECT_EQ(dialog.tabIndex(), 1);
  EXPECT_EQ(TextOf("DailySheetName"), "Weekly event sheet") << "the second sheet is not the first one again";
  EXPECT_EQ(closed, 0);
  player.Tap("Sheet");
  Wait(1);
  EXPECT_EQ(closed, 1);
}

// The stamp is already on the server; what waits for the dialog must hear that it has gone.
TEST_F(DailyDialogTest, TheBackKeyClosesItAtAnyMomentAndTellsWhoWaits) {
  StampBy(true, false);
  DailyDialog::DoModal({kNoOwner, [this] { ++closed; }});
  Wait(1);
  player.Tap("Sheet");
  player.Back();
  Wait(1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ui::Driver::Shows("Sheet"));
}

TEST_F(DailyDialogTest, OnlyAWeeklyStampOpensOnTheWeeklySheet) {
  StampBy(false, true);
  DailyDialog& dialog = *DailyDialog::DoModal({kNoOwner, [this] { ++closed; }});
  Wait(1);
  EXPECT_EQ(dialog.tabIndex(), 1);
  player.Tap("Sheet");
  Wait(1);
  EXPECT_EQ(closed, 1);
}

TEST_F(DailyDialogTest, BrowsingShowsBothSheetsWithTabsAndStampsNothing) {
  StampBy(false, false);
  DailyDialog& dialog = *DailyDialog::DoModal(nullptr);
  Wait(1);
  EXPECT_EQ(dialog.tabIndex(), 0);
  EXPECT_FALSE(ui::Driver::Shows("DailyRewardMail")) << "nothing was stamped, so nothing was sent";
  EXPECT_FALSE(ui::Driver::Shows("DailySheetName")) << "the tabs say which sheet is shown";
  player.Tap("Sheet");
  Wait(1);
  EXPECT_TRUE(dialog.active());
  player.Tap("WeeklyTab");
  EXPECT_EQ(dialog.tabIndex(), 1);
}

// A weekly day has no highlights and no faded reward, and a chest's day wears the colour of the chest's grade; the
// title's count stands out in green.
TEST_F(DailyDialogTest, AWeeklyDayIsTintedByItsChestAndNeitherHighlightedNorFaded) {
  StampBy(false, false);
  DailyDialog::DoModal(nullptr);
  Wait(1);
  player.Tap("WeeklyTab");
  Wait(1);
  const std::vector<Node*> days = ui::Aim("DailyWeekItem").Candidates();
  ASSERT_EQ(days.size(), 7U);
  for (const Node* day : days) {
    EXPECT_EQ(day->FindDescendant("Halo"), nullptr) << "no highlight, not even on the last day";
    EXPECT_EQ(day->FindDescendant("DayPicture")->Get<ui::Image>()->color().a, 1) << "a collected day is not faded";
  }
  const auto tintOf = [&](size_t day) { return days[day]->FindDescendant("DayTint")->Get<ui::Image>()->color(); };
  EXPECT_EQ(tintOf(0).a, 0) << "gold keeps the day's colour";
  const Color silver = ColorOf(tables::ColorEnum::BOX_CHESTSILVER_COLOR);
  EXPECT_EQ(tintOf(6).WithAlpha(1), silver.WithAlpha(1)) << "the seventh day's silver chest";
  EXPECT_GT(tintOf(6).a, 0);
  const std::vector<Node*> title = ui::Aim("DailyTitle").Candidates();
  ASSERT_FALSE(title.empty());
  EXPECT_THAT(title.front()->Get<ui::Label>()->text(), testing::HasSubstr("<color=#0f0>2</color> / 7"));
}

}  // namespace
}  // namespace orvane::lobby
