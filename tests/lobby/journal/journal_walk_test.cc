#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "lobby/support/lobby_fixture.h"
#include "server/accounts/store.h"
#include "tables/data_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::lobby {
namespace {

constexpr uint32_t kSeasonRegularQuest = 70050101;  // A season quest that a skip finishes.
constexpr uint32_t kDailyWarmUp = 70010001;         // A daily quest: play 2 ranked matches.
constexpr uint32_t kVampire = 10100001;
constexpr uint32_t kVampirePremium = 60060101;    // The buff that the Vampire's premium pass gives.
constexpr uint32_t kVampireFirstStep = 70070101;  // Her first step: 200 gold, and 20 gems with the premium pass.
constexpr uint32_t kVampireWholePass = 70070199;  // Her whole pass, which counts the steps.

/// The journal over the days: the clock moves on a day, a week and past the season's end, and each return to the
/// lobby shows what the server made of it.
class JournalWalkTest : public test::LobbyTest {
 protected:
  JournalWalkTest() : LobbyTest(test::StoredAccounts("journal_walk.db")) {}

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

  /// Gems that the player bought for money, which the local server has no shop for: they go into the stored account,
  /// and the game started again shows them.
  void GiveGems(sim::Client& client, int64_t gems) {
    const uint64_t code = client.Do([] { return MyAccount().playerCode; });
    server::Store store(world.options().server.store);
    std::optional<server::Account> account = store.Find(code);
    ASSERT_TRUE(account.has_value());
    account->gems += gems;
    store.Save(*account);
    client.Launch();
    AwaitScene(SceneType::Lobby);
  }
  /// From the collection's pass button, through the list of heroes, to the Vampire's pass.
  void OpenVampirePass(sim::Client& client) {
    Tap(client, "CollectionTab");
    Tap(client, "HeroPass");
    const tables::CharacterInfo* vampire = Tables().characterInfoTable().FindPlayerCharacterInfo(kVampire);
    ASSERT_NE(vampire, nullptr);
    Tap(client, HeroText(vampire->nameAlias));
    ASSERT_TRUE(Sees(Etc("HeroPassTitle")));
  }
  /// Scrolls the dungeon pass's levels to it, as a player would, and taps it.
  void TapInDungeonPass(sim::Client& client, const char* name) {
    {
      const auto in = client.Enter();
      ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("DungeonPassLevels"); }));
      client.hand().ScrollTo("DungeonPassLevels", name);
    }
    Tap(client, name);
  }
  static UserHeroPassQuestPtr FirstStep() { return UserData().questListData.FindHeroPassQuest(kVampireFirstStep); }
  /// The steps of the Vampire's pass behind her, and whether her first step is still listed.
  static std::pair<int32_t, bool> VampirePass() {
    const UserHeroPassQuestPtr pass = UserData().questListData.FindHeroPassQuest(kVampireWholePass);
    return {pass ? pass->GoalStatus : -1, FirstStep() != nullptr};
  }
  static const DungeonPassInfo& Dungeon() { return UserData().userEvent.dungeonPassInfo; }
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

// Both premium passes bought with gems, and both rewards of a step taken from each; the server keeps all of it.
TEST_F(JournalWalkTest, BothPremiumPassesAreBoughtAndBothRewardsOfAStepTakenAlsoAfterARestart) {
  sim::Client& ann = Regular();
  ASSERT_NO_FATAL_FAILURE(GiveGems(ann, 300));
  const int64_t gems = UserData().moneyData.gems;
  const int64_t gold = UserData().moneyData.gold;
  const auto money = [] { return std::pair(UserData().moneyData.gold, UserData().moneyData.gems); };

  // The hero pass: bought for 100 gems, its first step skipped for 10, then its common and its premium reward.
  ASSERT_NO_FATAL_FAILURE(OpenVampirePass(ann));
  Tap(ann, "HeroPassPremium");
  Tap(ann, "HeroPassBuy");
  ASSERT_TRUE(world.RunUntil([] { return UserData().userEvent.FindBuffList(kVampirePremium).has_value(); }));
  ASSERT_TRUE(Sees(Etc("HeroPassPremiumOwned")));
  EXPECT_EQ(money(), std::pair(gold, gems - 100));
  Tap(ann, "HeroPassSkip");
  ASSERT_TRUE(world.RunUntil([] { return FirstStep() && FirstStep()->IsComplete(); }));
  Tap(ann, "StepReward");
  ASSERT_TRUE(world.RunUntil([&] { return money() == std::pair(gold + 200, gems - 110); }));
  ASSERT_TRUE(Sees(Etc("HeroPassRewardPremium"))) << "the premium reward is offered next, and taken at once";
  Tap(ann, "StepReward");
  ASSERT_TRUE(world.RunUntil([&] { return money() == std::pair(gold + 200, gems - 90); }));
  EXPECT_EQ(VampirePass(), std::pair(1, false)) << "a step with both rewards taken leaves, and the pass moves on";
  {
    const auto in = ann.Enter();
    world.Run(1);
    EXPECT_FALSE(ui::Driver::Shows("StepReward")) << "nothing more to take on that step";
  }

  // The dungeon pass: bought for 150 gems, its first level for 30, then its common and its premium reward.
  ann.Launch();
  AwaitScene(SceneType::Lobby);
  Tap(ann, "DungeonPass");
  ASSERT_NO_FATAL_FAILURE(TapInDungeonPass(ann, "BuyPremium"));  // The offer stands under the last level.
  Tap(ann, "Confirm");
  ASSERT_TRUE(world.RunUntil([] { return Dungeon().dungeonPassPremium; }));
  EXPECT_EQ(money(), std::pair(gold + 200, gems - 240));
  ASSERT_NO_FATAL_FAILURE(TapInDungeonPass(ann, "Unlock"));
  PressOk(ann);
  ASSERT_TRUE(world.RunUntil([] { return Dungeon().point == 30; }));
  world.Run(1);
  ASSERT_NO_FATAL_FAILURE(TapInDungeonPass(ann, "Claim"));
  ASSERT_TRUE(world.RunUntil([&] { return money() == std::pair(gold + 300, gems - 270); }));
  ASSERT_TRUE(Sees(Etc("UiDungeonpassButton2")));
  ASSERT_NO_FATAL_FAILURE(TapInDungeonPass(ann, "Claim"));
  ASSERT_TRUE(world.RunUntil([&] { return money() == std::pair(gold + 300, gems - 260); }));

  // After a restart of both, the passes are owned, the rewards taken, and nothing is offered twice.
  world.RestartServer();
  ann.Launch();
  AwaitScene(SceneType::Lobby);
  EXPECT_EQ(money(), std::pair(gold + 300, gems - 260));
  EXPECT_TRUE(Dungeon().dungeonPassPremium);
  ASSERT_FALSE(Dungeon().dungeonPassRewardList.empty());
  EXPECT_FALSE(Dungeon().dungeonPassRewardList.front().rewardGet);
  EXPECT_FALSE(Dungeon().dungeonPassRewardPremiumList.front().rewardGet);
  Tap(ann, "DungeonPass");
  ASSERT_TRUE(Sees(Etc("UiDungeonpassPremiumOwned")));
  EXPECT_FALSE(ui::Driver::Shows("Claim"));
  EXPECT_FALSE(ui::Driver::Shows("BuyPremium"));

  ann.Launch();
  AwaitScene(SceneType::Lobby);
  ASSERT_NO_FATAL_FAILURE(OpenVampirePass(ann));
  ASSERT_TRUE(Sees(Etc("HeroPassPremiumOwned")));
  EXPECT_EQ(VampirePass(), std::pair(1, false));
  EXPECT_FALSE(ui::Driver::Shows("StepReward"));
}

}  // namespace
}  // namespace orvane::lobby
