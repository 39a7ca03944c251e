#include "lobby/journal/daily_dialog.h"

#include <gmock/gmock.h>

#include "client/account/user_data_manager.h"
#include "client/support/screen_fixture.h"
#include "lobby/journal/journal_templates.h"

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
  int closed = 0;
};

TEST_F(DailyDialogTest, BothNewStampsAreMadeOneTapAfterTheOther) {
  StampBy(true, true);
  DailyDialog& dialog = *DailyDialog::DoModal({kNoOwner, [this] { ++closed; }});
  Wait(1);
  EXPECT_EQ(dialog.tabIndex(), 0);
  EXPECT_FALSE(ui::Driver::Shows("MonthlyTab")) << "no tabs while stamping";
  player.Tap("DailyTitle");  // Anywhere on the dialog, not only on the days.
  player.Tap("Sheet");       // A tap while the stamp lands is ignored.
  Wait(1);
  EXPECT_EQ(dialog.tabIndex(), 1);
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
  player.Tap("Sheet");
  Wait(1);
  EXPECT_TRUE(dialog.active());
  player.Tap("WeeklyTab");
  EXPECT_EQ(dialog.tabIndex(), 1);
}

}  // namespace
}  // namespace orvane::lobby
