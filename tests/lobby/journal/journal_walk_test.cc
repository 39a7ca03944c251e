#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "core/files.h"
#include "lobby/support/lobby_fixture.h"

namespace orvane::lobby {
namespace {

constexpr uint32_t kSeasonRegularQuest = 70050101;  // A season quest that a skip finishes.
constexpr uint32_t kDailyWarmUp = 70010001;         // A daily quest: play 2 ranked matches.

/// A server that keeps its accounts in a file, so that a restart finds them.
sim::WorldOptions JournalWalkStore() {
  static const TemporaryFolder folder;
  sim::WorldOptions options;
  options.server.store = folder / "journal_walk.db";
  std::filesystem::remove(options.server.store);
  return options;
}

/// The journal over the days: the clock moves on a day, a week and past the season's end, and each return to the
/// lobby shows what the server made of it.
class JournalWalkTest : public test::LobbyTest {
 protected:
  JournalWalkTest() : LobbyTest(JournalWalkStore()) {}

  /// A day later, and the game started again.
  void ComeBackAfter(sim::Client& client, TimeSpan span) {
    world.server().calendar().Advance(span);
    client.Launch();
    AwaitScene(SceneType::Lobby);
  }
  /// The day's sheets are shown as the lobby opens; each tap stamps one, until they are gone.
  void StampTheDay(sim::Client& client) {
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("Sheet"); })) << "the day's stamp is shown";
    for (int sheet = 0; sheet < 2 && ui::Driver::Shows("Sheet"); ++sheet) {
      Tap(client, "Sheet");
      world.Run(2);
    }
    ASSERT_FALSE(ui::Driver::Shows("Sheet"));
    // A new season is presented after the sheets, a page at each tap.
    ASSERT_TRUE(world.RunUntil([&] {
      for (const char* page : {"SeasonInfoClose", "SeasonInfoPageResult", "SeasonInfoPageReward", "SeasonInfoPageReset",
                               "SeasonInfoPageTitle"}) {
        if (ui::Driver::CanTap(page)) client.hand().Tap(page);
      }
      return ui::Driver::CanTap("Battle");
    }));
  }
  void LookAtTheMail(sim::Client& client) {
    const auto list = Ask<protocol::SC_MAIL_LIST>([](auto& outcome) { GameServer().RequestMailList(outcome); });
    ASSERT_TRUE(list.ok());
    const auto in = client.Enter();
    UserData().ApplyProtocol(list.reply);
  }
  static int32_t Stamps() { return UserData().userEvent.MonthlyStamp; }
};

TEST_F(JournalWalkTest, ADayAWeekAndASeasonLaterTheStampsQuestsAndUnclaimedRewardsAreThereAlsoAfterARestart) {
  sim::Client& ann = Regular();
  const int32_t firstDay = Stamps();
  ASSERT_GE(firstDay, 1);
  ASSERT_TRUE(Ask<protocol::SC_QUEST_COMPLETE>([](auto& outcome) {
                GameServer().RequestHeroPassSkip({kSeasonRegularQuest}, outcome);
              }).ok());
  const int64_t dailyReset = UserData().questListData.dailyQuestTime;
  const int64_t weeklyReset = UserData().questListData.weeklyQuestTime;

  ASSERT_NO_FATAL_FAILURE(ComeBackAfter(ann, TimeSpan::FromDays(1)));
  ASSERT_NO_FATAL_FAILURE(StampTheDay(ann));
  EXPECT_EQ(Stamps(), firstDay + 1);
  EXPECT_GT(UserData().questListData.dailyQuestTime, dailyReset) << "the daily quests are dealt again";
  ASSERT_NE(UserData().questListData.FindDailyQuest(kDailyWarmUp), nullptr);
  EXPECT_EQ(UserData().questListData.FindDailyQuest(kDailyWarmUp)->GoalStatus, 0);

  ann.Launch();
  AwaitScene(SceneType::Lobby);
  world.Run(2);
  EXPECT_FALSE(ui::Driver::Shows("Sheet")) << "a day is stamped once";
  EXPECT_EQ(Stamps(), firstDay + 1);

  ASSERT_NO_FATAL_FAILURE(ComeBackAfter(ann, TimeSpan::FromDays(7)));
  ASSERT_NO_FATAL_FAILURE(StampTheDay(ann));
  EXPECT_GT(UserData().questListData.weeklyQuestTime, weeklyReset) << "and the weekly ones";

  // The season's quest was done and never claimed: past the season's end its reward comes by mail.
  ASSERT_NO_FATAL_FAILURE(ComeBackAfter(ann, TimeSpan::FromDays(32)));
  ASSERT_NO_FATAL_FAILURE(StampTheDay(ann));
  const auto seasonMail = [] {
    const auto& mails = UserData().mailListData.mailList;
    return std::ranges::count_if(mails, [](const UserMailPtr& mail) { return mail->senderID == "Season quest"; });
  };
  ASSERT_NO_FATAL_FAILURE(LookAtTheMail(ann));
  EXPECT_EQ(seasonMail(), 1);
  ASSERT_NE(UserData().questListData.FindSeasonQuest(kSeasonRegularQuest), nullptr);
  EXPECT_EQ(UserData().questListData.FindSeasonQuest(kSeasonRegularQuest)->GoalStatus, 0) << "a new season's quests";
  const int32_t stamps = Stamps();

  world.RestartServer();
  ann.Launch();
  AwaitScene(SceneType::Lobby);
  EXPECT_EQ(Stamps(), stamps);
  ASSERT_NO_FATAL_FAILURE(LookAtTheMail(ann));
  EXPECT_EQ(seasonMail(), 1) << "the mail is kept";
}

// The weekly sheet's third day pays craft crystals by mail; opened, that mail leaves the mailbox like any other.
TEST_F(JournalWalkTest, AMailOfCraftCrystalsLeavesTheMailboxOnceOpened) {
  constexpr const char* kThirdDay = "The reward of day 3 of the week.";
  sim::Client& ann = Regular();
  const int64_t now = world.server().calendar().Now().ticks;
  const int64_t week = 7 * kTicksPerDay;
  ASSERT_NO_FATAL_FAILURE(ComeBackAfter(ann, TimeSpan((now / week + 1) * week - now) + TimeSpan::FromHours(1)));
  ASSERT_NO_FATAL_FAILURE(StampTheDay(ann));
  for (int day = 2; day <= 3; ++day) {
    ASSERT_NO_FATAL_FAILURE(ComeBackAfter(ann, TimeSpan::FromDays(1)));
    ASSERT_NO_FATAL_FAILURE(StampTheDay(ann));
  }
  ASSERT_EQ(UserData().userEvent.WeeklyStamp, 3);

  Tap(ann, "AchievementTab");
  Tap(ann, Etc("MainMenuJournalNotice"));
  {
    const auto in = ann.Enter();
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("JournalList"); }));
    for (int notch = 0; notch < 40 && !ui::Driver::Shows(kThirdDay); ++notch) ann.hand().Wheel("JournalList", -1);
  }
  ASSERT_TRUE(Sees(kThirdDay));
  Node* receive = nullptr;
  for (Node* row = ui::Aim(kThirdDay).Candidates().front(); row && !receive; row = row->parent()) {
    receive = row->FindDescendant("Receive");
  }
  ASSERT_NE(receive, nullptr);
  const int32_t crystals = MyCollection().GetCraftCrystalCount();
  Tap(ann, receive);
  ASSERT_TRUE(world.RunUntil([&] { return MyCollection().GetCraftCrystalCount() == crystals + 30; }));
  ASSERT_TRUE(world.RunUntil([&] { return !ui::Driver::Shows(kThirdDay); })) << "the opened mail is gone";
}

}  // namespace
}  // namespace orvane::lobby
