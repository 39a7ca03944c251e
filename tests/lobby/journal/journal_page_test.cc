#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "engine/animation/particles.h"
#include "engine/ui/slider.h"
#include "lobby/support/lobby_fixture.h"
#include "server/accounts/store.h"
#include "tables/data_table.h"
#include "tables/lobby/quest_info_table.h"

namespace orvane::lobby {
namespace {

constexpr uint32_t kTreasureHunter = 70010003;     // Daily: open a chest, for a wooden chest.
constexpr uint32_t kFirstSteps = 70040001;         // A parent of achievements.
constexpr uint32_t kLoot = 70040004;               // One of its children: open 3 chests.
constexpr uint32_t kWarmUp = 70010001;             // Daily: play 2 ranked matches, for 150 gold and 10 experience.
constexpr uint32_t kChampionOfTheWeek = 70020002;  // Weekly: win 5 ranked matches, the last row of the quests.
constexpr uint32_t kNewcomerTitle = 40200001;      // A title, which a mail can bring.
constexpr uint32_t kCollector = 70040101;          // A parent of achievements.
constexpr uint32_t kCustomer = 70040103;           // One of its children, for a card with a splash picture.
constexpr int kMostNotches = 40;

std::string TitleOf(uint32_t questId) { return QuestText(Tables().questinfoTable().FindQuestInfo(questId)->title); }

/// The journal page, driven by the pointer against the real server.
class JournalPageTest : public test::LobbyTest {
 protected:
  JournalPageTest() : LobbyTest(test::StoredAccounts("journal_page.db")) {}

  /// Changes the stored account; the game started again shows it.
  void EditAccount(sim::Client& client, const std::function<void(server::Account&)>& edit) {
    const uint64_t code = client.Do([] { return MyAccount().playerCode; });
    {
      server::Store store(world.options().server.store);
      std::optional<server::Account> account = store.Find(code);
      ASSERT_TRUE(account.has_value());
      edit(*account);
      store.Save(*account);
    }
    client.Launch();
    AwaitScene(SceneType::Lobby);
  }
  void OpenJournal(sim::Client& client) {
    Tap(client, "AchievementTab");
    ASSERT_TRUE(Sees(Etc("MainMenuJournalQuest")));
  }
  // Waits for the list and scrolls it down until the row is in view.
  void FindRow(sim::Client& client, const std::string& name) {
    const auto in = client.Enter();
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::CanTap("JournalList"); }));
    for (int notch = 0; notch < kMostNotches && !ui::Driver::Shows(name); ++notch)
      client.hand().Wheel("JournalList", -1);
    ASSERT_TRUE(ui::Driver::Shows(name)) << name;
  }
  // Opens the tutorial's chest at the server, which counts as a chest opened.
  void OpenTheFirstChest() {
    ASSERT_TRUE(Ask<protocol::SC_BOX_REWARD>([](auto& outcome) { GameServer().RequestOpenBox({1}, outcome); }).ok());
  }
  static int64_t Gems() { return UserData().moneyData.gems; }
  // The button of the row that shows this text.
  static Node* ButtonOf(const std::string& text, std::string_view button) {
    for (Node* shown : ui::Aim(text).Candidates()) {
      for (Node* row = shown; row; row = row->parent()) {
        if (Node* found = row->FindDescendant(button)) return found;
      }
    }
    return nullptr;
  }
};

TEST_F(JournalPageTest, TheTabsShowQuestsAchievementsAndMail) {
  sim::Client& ann = Regular();
  ASSERT_NO_FATAL_FAILURE(OpenJournal(ann));

  Tap(ann, Etc("MainMenuJournalAchievement"));
  ASSERT_NO_FATAL_FAILURE(FindRow(ann, TitleOf(kFirstSteps)));
  EXPECT_FALSE(ui::Driver::Shows(TitleOf(kLoot)));
  Tap(ann, TitleOf(kFirstSteps));
  ASSERT_NO_FATAL_FAILURE(FindRow(ann, TitleOf(kLoot))) << "the group expands";
  Tap(ann, TitleOf(kFirstSteps));
  ASSERT_TRUE(world.RunUntil([] { return !ui::Driver::Shows(TitleOf(kLoot)); })) << "and collapses";

  Tap(ann, Etc("MainMenuJournalNotice"));
  ASSERT_NO_FATAL_FAILURE(FindRow(ann, "Welcome to Orvane"));
  const int64_t gems = Gems();
  Tap(ann, ButtonOf("Welcome to Orvane", "Receive"));
  ASSERT_TRUE(world.RunUntil([&] { return Gems() == gems + 30; }));
  ASSERT_TRUE(world.RunUntil([] { return !ui::Driver::Shows("Welcome to Orvane"); })) << "the mail is gone";
}

TEST_F(JournalPageTest, AClaimedQuestPaysItsChestInTheChestSceneAndLeavesTheList) {
  sim::Client& ann = Regular();
  ASSERT_NO_FATAL_FAILURE(OpenTheFirstChest());
  ASSERT_NO_FATAL_FAILURE(OpenJournal(ann));
  ASSERT_NO_FATAL_FAILURE(FindRow(ann, TitleOf(kTreasureHunter)));
  const auto quest = UserData().questListData.FindDailyQuest(kTreasureHunter);
  ASSERT_TRUE(quest && quest->IsComplete());

  Tap(ann, ButtonOf(TitleOf(kTreasureHunter), "Claim"));
  ASSERT_TRUE(world.RunUntil([] { return OrvaneSceneManager::Instance().currentSceneType() == SceneType::BoxOpen; }));
  EXPECT_EQ(UserData().questListData.FindDailyQuest(kTreasureHunter), nullptr);
  EXPECT_FALSE(ClientData::Instance().boxData.rewardItem.empty());
}

// The page is enabled anew on the way back from the chest scene, with no tab chosen; the rows that scroll into view
// are still quests, as the list showed them, and not mail.
TEST_F(JournalPageTest, BackFromTheChestOfAClaimedQuestTheListScrollsOnThroughQuests) {
  sim::Client& ann = Regular();
  ASSERT_NO_FATAL_FAILURE(OpenTheFirstChest());
  ASSERT_NO_FATAL_FAILURE(OpenJournal(ann));
  ASSERT_NO_FATAL_FAILURE(FindRow(ann, TitleOf(kTreasureHunter)));
  Tap(ann, ButtonOf(TitleOf(kTreasureHunter), "Claim"));
  AwaitScene(SceneType::BoxOpen);
  for (int second = 0; second < 60 && OrvaneSceneManager::Instance().currentSceneType() != SceneType::Lobby; ++second) {
    world.Run(1);
    for (const char* name : {"Next", "Skip", "Confirm"}) {
      if (ui::Driver::CanTap(name)) ann.hand().Tap(name);
    }
  }
  AwaitScene(SceneType::Lobby);

  ASSERT_NO_FATAL_FAILURE(FindRow(ann, TitleOf(kChampionOfTheWeek)));
  EXPECT_FALSE(ui::Driver::Shows("Receive")) << "a mail row among the quests";
}

TEST_F(JournalPageTest, AClaimedQuestsExperienceSparksOverTheRaisedExperienceBar) {
  sim::Client& ann = Regular();
  ASSERT_NO_FATAL_FAILURE(EditAccount(ann, [](server::Account& account) { account.journal.quests[kWarmUp].goal = 2; }));
  ASSERT_NO_FATAL_FAILURE(OpenJournal(ann));
  ASSERT_NO_FATAL_FAILURE(FindRow(ann, TitleOf(kWarmUp)));
  const auto in = ann.Enter();
  const float barBefore = ui::Aim("Exp").Candidates().front()->Get<ui::Slider>()->value();
  const int32_t expBefore = MyAccount().exp;

  ann.hand().Tap(ButtonOf(TitleOf(kWarmUp), "Claim"));
  ASSERT_TRUE(world.RunUntil([] { return UserData().questListData.FindDailyQuest(kWarmUp) == nullptr; }));
  EXPECT_EQ(MyAccount().exp, expBefore + 10);
  EXPECT_EQ(UserData().characterData.SaveExp, MyAccount().exp) << "the bar draws from the saved experience";
  EXPECT_GT(ui::Aim("Exp").Candidates().front()->Get<ui::Slider>()->value(), barBefore);
  const auto sparks = ui::Aim("ExpSparks").Candidates();
  ASSERT_FALSE(sparks.empty()) << "the sparks are shown";
  EXPECT_TRUE(sparks.front()->Get<ParticleSystem>()->isPlaying());
}

// Only a title or icon, an emoticon or dice say more of themselves than their picture does.
TEST_F(JournalPageTest, AMailsRewardOpensItsInformationOnlyForATitleIconEmoticonOrDice) {
  sim::Client& ann = Regular();
  ASSERT_NO_FATAL_FAILURE(EditAccount(ann, [](server::Account& account) {
    server::Mail mail = account.journal.mail.back();
    mail.index = account.journal.nextMailIndex++;
    mail.sender = "A title for you";
    mail.itemId = kNewcomerTitle;
    mail.stack = 1;
    account.journal.mail.push_back(mail);
  }));
  ASSERT_NO_FATAL_FAILURE(OpenJournal(ann));
  Tap(ann, Etc("MainMenuJournalNotice"));
  ASSERT_NO_FATAL_FAILURE(FindRow(ann, "A title for you"));
  ASSERT_NO_FATAL_FAILURE(FindRow(ann, "Welcome to Orvane"));
  const auto in = ann.Enter();
  EXPECT_FALSE(ui::Driver::CanTap(ButtonOf("Welcome to Orvane", "MailRewardInfo"))) << "gems need no information";

  ann.hand().Tap(ButtonOf("A title for you", "MailRewardInfo"));
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("ItemInfoDialog"); }));
}

// The reward's picture tells more of a title or a card; gold says all there is by its picture.
TEST_F(JournalPageTest, AQuestsRewardPictureOpensTheTitlesInformationOrTheCardOverItsSplash) {
  sim::Client& ann = Regular();
  ASSERT_NO_FATAL_FAILURE(OpenJournal(ann));
  ASSERT_NO_FATAL_FAILURE(FindRow(ann, TitleOf(kWarmUp)));
  Tap(ann, ButtonOf(TitleOf(kWarmUp), "Reward"));
  world.Run(1);
  {
    const auto in = ann.Enter();
    EXPECT_FALSE(ui::Driver::Shows("ItemInfoDialog")) << "gold opens nothing";
  }

  Tap(ann, Etc("MainMenuJournalAchievement"));
  ASSERT_NO_FATAL_FAILURE(FindRow(ann, TitleOf(kFirstSteps)));
  Tap(ann, ButtonOf(TitleOf(kFirstSteps), "Reward"));
  ASSERT_TRUE(Sees("ItemInfoDialog")) << "a title's information";
  Tap(ann, "Close");
  ASSERT_TRUE(world.RunUntil([] { return !ui::Driver::Shows("ItemInfoDialog"); }));

  ASSERT_NO_FATAL_FAILURE(FindRow(ann, TitleOf(kCollector)));
  Tap(ann, TitleOf(kCollector));
  ASSERT_NO_FATAL_FAILURE(FindRow(ann, TitleOf(kCustomer)));
  Tap(ann, ButtonOf(TitleOf(kCustomer), "Reward"));
  ASSERT_TRUE(Sees(Etc("MainMenuHeroCardTitle")));
  const auto in = ann.Enter();
  EXPECT_TRUE(ui::Driver::Shows("Splash"));
}

TEST_F(JournalPageTest, TheMailSortFlipsBetweenNewestAndOldestFirst) {
  sim::Client& ann = Regular();
  ASSERT_NO_FATAL_FAILURE(OpenJournal(ann));
  Tap(ann, Etc("MainMenuJournalNotice"));
  ASSERT_TRUE(Sees(Etc("MainMenuSortUiTextNew")));
  // A tap sorts by the order that the button names and then names the other one, which the next tap applies.
  Tap(ann, "MailSortButton");
  ASSERT_TRUE(Sees(Etc("MainMenuSortUiTextNew")));
  Tap(ann, "MailSortButton");
  ASSERT_TRUE(Sees(Etc("MainMenuSortUiTextDaily")));
  const auto& mails = UserData().mailListData.mailList;
  ASSERT_GE(mails.size(), 2u);
  EXPECT_LE(mails.front()->recvTimeTick, mails.back()->recvTimeTick) << "oldest first";
  EXPECT_EQ(mails.front()->senderID, "Welcome to Orvane");
}

}  // namespace
}  // namespace orvane::lobby
