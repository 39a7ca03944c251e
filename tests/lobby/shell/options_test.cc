#include <map>

#include "client/account/client_data.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/effects/graphics_quality.h"
#include "client/net/network_manager.h"
#include "client/theme/style.h"
#include "client/theme/texts.h"
#include "client/widgets/ui_root.h"
#include "engine/ui/box.h"
#include "engine/ui/driver.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "lobby/shell/status_bar_tab_ui.h"
#include "lobby/support/lobby_fixture.h"
#include "tables/text_table.h"

namespace orvane::lobby {
namespace {

class OptionsTest : public test::LobbyTest {
 protected:
  OptionsTest() { Tap(ann, "Options"); }

  sim::Client& ann = Regular();
};

TEST_F(OptionsTest, ChoicesTakeEffectAndAreKept) {
  Tap(ann, "Medium");
  Tap(ann, "Notifications");
  ann.hand().Drag("MusicVolume", {-500, 0});
  ann.hand().Tap("SfxVolume");
  EXPECT_TRUE(ui::Driver::Shows("OFF"));
  Tap(ann, "Language");
  // Every language is written now, and each is offered under its own name.
  EXPECT_TRUE(ui::Driver::Shows("日本語"));
  EXPECT_TRUE(ui::Driver::Shows("ไทย"));
  Tap(ann, "Français");
  Tap(ann, "Back");
  EXPECT_TRUE(Sees("Battle", 1));

  const auto expectChoices = [] {
    EXPECT_EQ(PostprocessController::qualityLevel(), PostprocessController::kMidQuality);
    EXPECT_FALSE(MainController::Instance().notificationOn);
    EXPECT_EQ(SoundManager::Instance().BgmVolume(), 0);
    EXPECT_NEAR(SoundManager::Instance().SfxVolume(), 0.5, 0.02);
    EXPECT_EQ(SoundManager::Instance().VoiceVolume(), SoundManager::Instance().SfxVolume());
    EXPECT_EQ(ClientData::Instance().currentLanguage(), tables::DeviceLanguage::French);
  };
  expectChoices();
  ann.Launch();
  AwaitScene(SceneType::Lobby);
  expectChoices();
}

// A language chosen in the options reaches every caption of the lobby that has a text of its own in that language,
// on each of its pages, which the menu keeps from before the change.
TEST_F(OptionsTest, AChosenLanguageReachesEveryCaptionOfTheLobby) {
  // The English of every text, read while the game is in English.
  std::map<std::string, std::string> keysOfEnglish;
  {
    const auto in = ann.Enter();
    for (const tables::TextData& row : Tables().textTable().records_TextData) {
      if (row.textEN.size() >= 3) keysOfEnglish.emplace(row.textEN, row.keyString);
    }
  }
  ASSERT_FALSE(keysOfEnglish.empty());
  const auto pages = {"LobbyTab", "ShopTab", "CollectionTab", "RankTab", "AchievementTab"};
  // Each page is made in English first, as a player who has looked round before changing the language has it.
  Tap(ann, "Back");
  for (const std::string page : pages) {
    Tap(ann, page);
    world.Run(0.5);
  }
  Tap(ann, "Options");
  for (const std::string language : {"日本語", "ไทย"}) {
    SCOPED_TRACE(language);
    Tap(ann, "Language");
    Tap(ann, language);
    Tap(ann, "Back");
    for (const std::string page : pages) {
      Tap(ann, page);
      world.Run(0.5);
      const auto in = ann.Enter();
      for (const ui::Label* label : UIRoot::DefaultPanel()->FindAllBelow<ui::Label>()) {
        const auto english = keysOfEnglish.find(label->text());
        if (english == keysOfEnglish.end()) continue;
        EXPECT_EQ(label->text(), Etc(english->second)) << page << ": " << english->second << " stays in English";
      }
    }
    Tap(ann, "Options");
  }
}

// The community page comes back from the options on the tab that it showed, and the tab drawn is that one: the guild's
// tab drawn over the friends' list took no tap.
TEST_F(OptionsTest, TheCommunityPageComesBackOnTheTabItShowedAndAnotherTabAnswers) {
  Tap(ann, "Back");
  Tap(ann, "RankTab");
  Tap(ann, "Options");
  Tap(ann, "Back");
  {
    const auto in = ann.Enter();
    ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("FriendDialog"); }));
    EXPECT_EQ(Lobby::Current()->lobbyUi().StatusBarTabs->selected(), 0);
  }
  Tap(ann, Etc("MainMenuGuild"));
  const auto in = ann.Enter();
  EXPECT_TRUE(world.RunUntil([] { return ui::Driver::Shows("GuildTabList"); }));
  EXPECT_FALSE(ui::Driver::Shows("FriendDialog"));
}

TEST_F(OptionsTest, TheCreditsLeadBackToTheOptionsByButtonOrBackKeyAndTheOptionsToTheMenu) {
  Tap(ann, "Credits");
  const ui::Box& list = *ui::Aim("CreditsList").Candidates().at(0)->Get<ui::Box>();
  world.Run(2);
  const float rolled = list.anchoredPosition().y;
  Tap(ann, "Back");
  Tap(ann, "Credits");
  EXPECT_LT(list.anchoredPosition().y, rolled / 2);

  ann.hand().Back();
  world.Step();
  EXPECT_TRUE(ui::Driver::CanTap("Credits"));
  EXPECT_FALSE(ui::Driver::CanTap("Battle"));
  ann.hand().Back();
  world.Step();
  EXPECT_TRUE(ui::Driver::CanTap("Battle"));
}

TEST_F(OptionsTest, AnUnknownCouponIsRefusedAndLeavesTheButtonsWorking) {
  Tap(ann, "Coupon");
  world.Run(0.5);
  ann.hand().Type("Input", "NOSUCHCODE");
  PressOk(ann);
  ASSERT_TRUE(Sees("MessageDialog", 5));
  EXPECT_FALSE(ui::Driver::Shows(Etc("PopupDescCouponSuccess")));
  PressOk(ann);
  Tap(ann, "Back");
  EXPECT_TRUE(Sees("Battle", 1));
}

TEST_F(OptionsTest, ADeletedAccountCannotBePlayedOn) {
  Tap(ann, "DeleteAccount");
  ASSERT_TRUE(Sees("MessageDialog", 1));
  const Node* ok = ui::Driver::Find("Ok");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->Get<ui::Image>()->panel->fill, theme::kDanger.box.fill);
  EXPECT_TRUE(ui::Driver::Shows(Etc("MainMenuOptionDeleteAccount")));
  PressOk(ann);
  const std::string farewell = Etc("AccountDeleteConfirmDesc");
  ASSERT_TRUE(Sees(farewell, 5));
  EXPECT_FALSE(NetworkManager::Instance().HasGuestGUID());

  PressOk(ann);
  ann.hand().Back();
  world.Run(1);
  EXPECT_TRUE(ui::Driver::Shows(farewell));
  EXPECT_FALSE(ui::Driver::CanTap("Back"));
}

}  // namespace
}  // namespace orvane::lobby
