/*
 * Checks the main menu on a running lobby: the league ladder, the chest slots, the rivals, the
 * balances, the back key, the pages with their tabs, and what happens when scenes change. Many
 * tests write to the account data and then call RefreshViewModel, because the menu does not see
 * such a change by itself. Others tap as the player and let the world run on until the menu has
 * acted. Whatever reaches the menu goes through Lobby::Current(), so the lobby has to be the scene
 * at that moment.
 */
#include "client/account/client_data.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "client/widgets/ui_root.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "lobby/rewards/box_open_dialog.h"
#include "lobby/shell/battle_ui.h"
#include "lobby/shell/league_ladder.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_island.h"
#include "lobby/shell/lobby_ui.h"
#include "lobby/shell/notice_ui.h"
#include "lobby/shell/status_bar_tab_ui.h"
#include "lobby/shell/top_bar.h"
#include "lobby/support/lobby_fixture.h"
#include "tables/lobby/ranking_mode_table.h"

namespace orvane::lobby {
namespace {

class MainMenuTest : public test::LobbyTest {
 protected:
  static LobbyUi& Menu() { return Lobby::Current()->lobbyUi(); }
  static size_t MenusAlive() { return UIRoot::DefaultPanel()->FindAllBelow<LobbyUi>(Search::kAll).size(); }

  void Enter(SceneType scene) {
    OrvaneSceneManager::Instance().ChangeScene(scene);
    AwaitScene(scene);
  }

  // Logs the player in before the test's body runs, so that the lobby is already there for Menu().
  sim::Client& ann = Regular();
};

TEST_F(MainMenuTest, TheLadderFollowsTheRankPoints) {
  const LeagueLadder& ladder = *Menu().node()->FindBelow<LeagueLadder>();
  // Nine leagues, of which the first three begin at 0, 100 and 400, and the last at 4600.
  const std::pair<int32_t, float> kCases[] = {{0, 0}, {50, 0.5f / 8}, {100, 1.0f / 8}, {250, 1.5f / 8}, {9000, 1}};
  const auto leagues = Tables().rankModeTable().FindRankTitleInfo();
  // Nine leagues leave eight equal gaps, and the points fill a gap in proportion: 250 lies halfway
  // between 100 and 400, in the second gap, which gives 1.5 / 8. Beyond the start of the last
  // league the ladder stays full, so 9000 gives 1.
  for (const auto& [points, progress] : kCases) {
    UserData().UserRank.RankPoint = points;
    Lobby::Current()->RefreshViewModel();
    EXPECT_FLOAT_EQ(ladder.progress(), progress) << points;
    EXPECT_TRUE(ui::Driver::Shows(Etc("MainMenuRankPoint", points)));
    // Only the player's own league is named under its picture.
    EXPECT_EQ(ui::Driver::Shows(Etc(leagues.front()->rankTitle)), points < 100) << points;
    EXPECT_EQ(ui::Driver::Shows(Etc(leagues.back()->rankTitle)), points == 9000) << points;
  }
}

TEST_F(MainMenuTest, TheLadderShowsTheLeaguesThatItHasRoomForAndStartsBelowTheFirst) {
  LeagueLadder& ladder = *Menu().node()->FindBelow<LeagueLadder>();
  const auto shown = [&] { return ladder.node()->FindAllBelow<MainMenuLeagueInfo>().size(); };
  tables::Rows<tables::Rank> leagues = Tables().rankModeTable().FindRankTitleInfo();
  const size_t widgets = shown();
  const tables::Rank& middle = *leagues[4];
  // A tenth league is more than the ladder has widgets for. The number of widgets stays, but the
  // progress counts all ten: the fifth league, at its lowest points, lies at 4 of 9 gaps.
  leagues.push_back(leagues.back());
  ladder.LobbyRankData(leagues, middle, middle.rankMin);
  EXPECT_EQ(shown(), widgets);
  EXPECT_FLOAT_EQ(ladder.progress(), 4.0f / static_cast<float>(leagues.size() - 1));

  tables::Rank newcomer = *leagues.front();
  // An id below the first league's belongs to none on the ladder, and so the bar starts empty.
  newcomer.checkId = leagues.front()->checkId - 1;
  ladder.LobbyRankData(leagues, newcomer, 0);
  EXPECT_FLOAT_EQ(ladder.progress(), 0);

  // With fewer leagues than widgets, the spare ones have to disappear.
  leagues.resize(2);
  ladder.LobbyRankData(leagues, *leagues.front(), 0);
  EXPECT_EQ(shown(), 2u);
}

TEST_F(MainMenuTest, TheBattlePageShowsWhichSlotsCanHoldAChestAndAPlaceOnlyOnceThereIsOne) {
  // The first slot holds the chest of the tutorial.
  MyCollection().BoxData.invenCount = 3;
  // A place of 0 means that the player has none yet. Both rounds look for the text of place 7,
  // which may show only in the second.
  for (const int32_t place : {0, 7}) {
    UserData().UserRank.LocalRank = place;
    Lobby::Current()->RefreshViewModel();
    EXPECT_EQ(ui::Driver::Shows(Etc("UiRankDescMyRank", 7)), place > 0);
  }
  // Beside the rival list, a bare place would read as a place among the rivals.
  EXPECT_FALSE(ui::Driver::Shows(Etc("UiRankPlace", 7)));
  // Of the four slots three can be used; the tutorial's chest fills one, which leaves two empty
  // and one that still explains how to unlock it.
  EXPECT_EQ(ui::Aim(Etc("MainMenuEmptySlot")).Candidates().size(), 2u);
  EXPECT_EQ(ui::Aim(Etc("MainMenuSlotUnlockGuideText")).Candidates().size(), 1u);
}

TEST_F(MainMenuTest, ThePlaceInTheCountryStaysClearOfTheHero) {
  const auto onScreen = [](const Node& node) {
    const ui::Box& box = *node.Get<ui::Box>();
    // The two boxes hang under different parents, so their corners are brought to the screen
    // before they can be compared.
    return Rect::FromCorners(ui::LocalToScreen(node, box.rect().min()), ui::LocalToScreen(node, box.rect().max()));
  };
  UserData().UserRank.LocalRank = 1;
  Lobby::Current()->RefreshViewModel();
  world.Run(0.2);
  const std::vector<Node*> lines = ui::Aim(Etc("UiRankDescMyRank", 1)).Candidates();
  // Makes sure that the one line measured is the right one; a second would leave it open which
  // place is meant.
  ASSERT_EQ(lines.size(), 1u);
  const std::vector<ui::Image*> figures = Menu().node()->FindBelow<LobbyIsland>()->node()->FindAllBelow<ui::Image>();
  ASSERT_FALSE(figures.empty());
  // The hero is the last figure on the island, and the largest.
  EXPECT_FALSE(onScreen(*lines.front()).Overlaps(onScreen(*figures.back()->node())));
}

TEST_F(MainMenuTest, RivalsRefreshAfterTheirCoolTimeAndGoWithTheSeason) {
  UserRivalLeague& league = UserData().UserRivalLeague;
  // Cuts the list down to two, so that the five rivals after the refresh can only have come from
  // the server.
  league.rivalDatas.resize(2);
  league.rivalDatas[0]->UserName = "Fifteen letters";
  league.rivalDatas[1]->UserName = "Sixteen letters!";
  Lobby::Current()->RefreshViewModel();
  EXPECT_TRUE(ui::Driver::Shows("Fifteen letters"));
  // Fifteen characters fit. The sixteenth, the exclamation mark, is replaced by the dots.
  EXPECT_TRUE(ui::Driver::Shows("Sixteen letters..."));
  EXPECT_EQ(ui::Aim("Rival").Candidates().size(), 2u);
  EXPECT_FALSE(ui::Driver::CanTap("RefreshRivals"));

  // Lets the cool time pass, after which the button can be tapped.
  world.Run(10);
  EXPECT_FALSE(ui::Driver::Shows("RivalsRefreshed"));
  Tap(ann, "RefreshRivals");
  world.Run(1);
  EXPECT_EQ(ui::Aim("Rival").Candidates().size(), 5u);
  // The refresh has started a new cool time.
  EXPECT_FALSE(ui::Driver::CanTap("RefreshRivals"));
  EXPECT_TRUE(ui::Driver::Shows("RivalsRefreshed")) << "a list that came the same still shows that it came";
  Lobby::Current()->RefreshViewModel();
  EXPECT_FALSE(ui::Driver::Shows("RivalsRefreshed")) << "only a refresh asked for shows it";

  league.SeasonCloseTime = ServerNow();
  // Nothing refreshes the menu here: the board notices by itself that the season has closed.
  world.Run(1.5);
  EXPECT_FALSE(ui::Driver::Shows("Rivals"));
}

TEST_F(MainMenuTest, RivalsReadTheirPlacesAsTheRankingListsDo) {
  UserRivalLeague& league = UserData().UserRivalLeague;
  league.rivalDatas.resize(2);
  league.rivalDatas[0]->RankNumber = 2;
  league.rivalDatas[1]->RankNumber = 1;
  Lobby::Current()->RefreshViewModel();
  // The first two places have texts of their own, apart from the general one with a number in it.
  EXPECT_TRUE(ui::Driver::Shows(Etc("UiHallOfFameGlobalRank1")));
  EXPECT_TRUE(ui::Driver::Shows(Etc("UiHallOfFameGlobalRank2")));
}

// The balances only show, so they lie bare on the bar; a rival's row opens the rival's profile, as its picture does.
TEST_F(MainMenuTest, WhatLooksPressableAtTheTopAndAmongTheRivalsIs) {
  for (const std::string balance : {"Gold", "Gem"}) {
    // A balance may have no image at all, which is as good as one without a panel.
    const ui::Image* plate = ui::Aim(balance).Candidates().at(0)->Get<ui::Image>();
    EXPECT_FALSE(plate && plate->panel) << balance;
  }
  const UserRivalLeague& league = UserData().UserRivalLeague;
  ASSERT_TRUE(league.IsProgressMyLeague());
  std::string rival;
  // Goes through the rivals until there is none at the index, and keeps the last who is not the
  // player and whose name shows in full, since the tap finds the row by that name.
  for (int32_t index = 0; league.GetRivalData(index); ++index) {
    const RivalData& other = *league.GetRivalData(index);
    // A long name is cut on the board.
    if (other.PlayerCode != MyAccount().playerCode && other.UserName.size() < 16) rival = other.UserName;
  }
  ASSERT_FALSE(rival.empty());
  Tap(ann, rival);
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("ProfileDialog"); }));
  EXPECT_TRUE(ui::Driver::Shows(rival));
}

TEST_F(MainMenuTest, AGainIsCountedUpToTheTrueBalance) {
  UserData().moneyData.gems = 350;
  // The 300 are the gain and not the balance, so the count starts at 350 - 300 = 50 and ends at
  // the 350 that the account already holds.
  Menu().topBar->RefreshResourceCount(tables::ItemType::Cash, 300);
  EXPECT_TRUE(ui::Driver::Shows("50"));
  world.Run(0.5);
  // Halfway through, neither end may show, which rules out a jump.
  EXPECT_FALSE(ui::Driver::Shows("50") || ui::Driver::Shows("350"));
  world.Run(0.7);
  EXPECT_TRUE(ui::Driver::Shows("350"));
}

TEST_F(MainMenuTest, FullSlotsAreWarnedOfOnce) {
  // Copies the chest of the first slot into the other three.
  for (uint8_t slot = 2; slot <= 4; ++slot) MyCollection().BoxInsert(MyCollection().FindBoxItemSlot(1)->boxId, slot);
  Tap(ann, "Battle");
  ASSERT_TRUE(Sees("BoxFullPopup", 2));
  world.Run(0.5);
  ann.hand().Back();
  // The warning has been given, so the same tap now leads on to the selection.
  Tap(ann, "Battle");
  AwaitScene(SceneType::SelectCharacter);
}

TEST_F(MainMenuTest, TheWayToABattleAndBackTakesNoFixedWait) {
  // Nothing there is slow enough to need a curtain, whose fixed wait would only hold the player up.
  constexpr double kQuickChange = 0.5;
  for (const SceneType scene : {SceneType::SelectCharacter, SceneType::Lobby}) {
    const auto start = world.now();
    if (scene == SceneType::Lobby) {
      ann.hand().Back();
    } else {
      Tap(ann, "Battle");
    }
    AwaitScene(scene);
    // The change counts as done only when the loading screen is gone too, as it would still keep
    // the player from acting.
    ASSERT_TRUE(world.RunUntil([] { return !Loading::Instance().isShown(); }));
    EXPECT_LT(std::chrono::duration<double>(world.now() - start).count(), kQuickChange) << EnumName(scene);
  }
}

TEST_F(MainMenuTest, TheBackKeyAsksWhetherToQuit) {
  ann.hand().Back();
  EXPECT_TRUE(Sees(Etc("popupQuit"), 1));
}

// The lobby never goes back anywhere: on every page, with no dialog open, the key asks whether to quit, and Cancel
// leaves the player on the page they were reading.
TEST_F(MainMenuTest, TheBackKeyAsksWhetherToQuitOnEveryPage) {
  for (const std::string tab : {"ShopTab", "CollectionTab", "RankTab", "AchievementTab"}) {
    SCOPED_TRACE(tab);
    Tap(ann, tab);
    const LobbyTapMenu page = Menu().LobbyTabMenu();
    // Without a real change of page, the rest would only repeat the test above for the lobby page.
    ASSERT_NE(page, LobbyTapMenu::Lobby);
    ann.hand().Back();
    ASSERT_TRUE(Sees(Etc("popupQuit"), 1));
    Tap(ann, Etc("ButtonInfoCancel"));
    // Gives the dialog time to close.
    world.Run(0.5);
    EXPECT_FALSE(ui::Driver::Shows(Etc("popupQuit")));
    EXPECT_EQ(Menu().LobbyTabMenu(), page);
  }
}

TEST_F(MainMenuTest, TheBackKeyIsOffWhileAPressedButtonActs) {
  // A chest that has to be unlocked, so that a press on it opens its dialog.
  constexpr uint32_t kWoodenChest = 40100001;
  MyCollection().BoxInsert(kWoodenChest, 2);
  Lobby::Current()->RefreshViewModel();
  Tap(ann, "ChestSlot2");
  // Comes straight after the press, before the chest's dialog is open. The key must be dropped: it
  // may neither ask about quitting nor close the dialog that is on its way.
  ann.hand().Back();
  world.Run(0.5);
  EXPECT_TRUE(UIRoot::DialogPanel()->FindBelow<BoxOpenDialog>());
  EXPECT_FALSE(ui::Driver::Shows(Etc("popupQuit")));

  // Once it is open, the key closes it.
  ann.hand().Back();
  world.Run(0.5);
  EXPECT_FALSE(UIRoot::DialogPanel()->FindBelow<BoxOpenDialog>());
}

TEST_F(MainMenuTest, TheMenuIsKeptOnlyWithItsLobby) {
  // A Ref and not a plain pointer: it is emptied when the menu is destroyed, so a new menu at the
  // same address could not pass for the old one.
  const Ref<LobbyUi> first = &Menu();
  // The mail marker makes this change keep the menu, while the plain change further down lets it
  // go.
  MainController::Instance().OnSceneChangeUIData(SceneType::SelectCharacter, nullptr, OpenSceneType::Mail);
  AwaitScene(SceneType::SelectCharacter);
  Enter(SceneType::Lobby);
  EXPECT_EQ(&Menu(), first.Get());

  // The marker is still set, but this time the lobby goes.
  Enter(SceneType::SelectCharacter);
  EXPECT_EQ(MenusAlive(), 0u);
  Enter(SceneType::Lobby);
  EXPECT_EQ(MenusAlive(), 1u);
}

TEST_F(MainMenuTest, TheOpeningGreetsWithOneThingAfterTheOther) {
  Enter(SceneType::SelectCharacter);
  // The greetings are set up while the lobby is away, so that the next entry finds both waiting.
  MainController::Instance().ShowHeroPassNotice = false;
  UserData().questListData.heroPassQuests.push_back(std::make_shared<UserHeroPassQuest>());
  UserData().userGuild.SetLoginGuildData(protocol::GuildState::Ban);
  const std::string guildNews = Etc("PopupGuildOptionBanishCompleteDesc");

  Enter(SceneType::Lobby);
  EXPECT_TRUE(ui::Driver::Shows("HeroPassNoticeDialog"));
  // The guild's news has to wait until the player has closed the first dialog.
  EXPECT_FALSE(ui::Driver::Shows(guildNews));
  ann.hand().Back();
  ASSERT_TRUE(Sees(guildNews, 1));
  PressOk(ann);

  Enter(SceneType::SelectCharacter);
  Enter(SceneType::Lobby);
  // Each greeting is given once, so nothing covers the button on the next entry.
  EXPECT_TRUE(ui::Driver::CanTap("Battle"));
}

/// A page whose last tab can be shut.
struct JournalOfThreeTabs final : LobbyPage {
  // Returning false refuses the tab, and the bar then keeps its earlier selection.
  bool OnSelectTab(int32_t index) override {
    if (index == 2 && lastIsShut) return false;
    tab = index;
    return true;
  }

  // Starts at -1, which is no tab, so that the first selection of tab 0 can be told from none.
  int32_t tab = -1;
  bool lastIsShut = false;
};

TEST_F(MainMenuTest, ASecondPageBringsTheTabsAndTheirDots) {
  // The shop is the second page.
  EXPECT_TRUE(ui::Driver::Shows("NavBar"));
  EXPECT_TRUE(ui::Driver::Shows("ShopTab"));
  auto& journal = *Node::Create("Journal")->Add<JournalOfThreeTabs>();
  Menu().AddPage(LobbyTapMenu::Achievement, journal);
  // A mail lights the dot of the page and that of the tab with index 2, which holds the mail.
  UserData().mailListData.mailList.push_back(std::make_shared<UserMail>());
  Lobby::Current()->NoticeUIInit();
  EXPECT_TRUE(Menu().noticeUi->pageBadges.at(LobbyTapMenu::Achievement)->active());

  // A tap on the page's own button while it is open goes on to the next tab, and from the last one
  // back to the first.
  for (const int32_t tab : {0, 1, 2, 0}) {
    Tap(ann, "AchievementTab");
    EXPECT_EQ(journal.tab, tab);
  }
  EXPECT_FALSE(Menu().noticeUi->tabBadges[0]->active());
  EXPECT_TRUE(Menu().noticeUi->tabBadges[2]->active());

  journal.lastIsShut = true;
  Tap(ann, "Achievements");
  Tap(ann, "Mail");
  // The mail tab refused, so the selection stays where the tap before had put it.
  EXPECT_EQ(Menu().StatusBarTabs->selected(), 1);
  journal.lastIsShut = false;
  Tap(ann, "Mail");
  EXPECT_EQ(journal.tab, 2);

  Tap(ann, "LobbyTab");
  EXPECT_FALSE(ui::Driver::Shows("StatusBar"));
  EXPECT_TRUE(Menu().BattleUI->active());
}

TEST_F(MainMenuTest, APressIsForgottenIfTheLobbyIsLeftBeforeItActs) {
  OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
  // The first button would lead to another scene and the second to a dialog, so both ways of going
  // on are covered.
  for (const char* button : {"Battle", "ChestSlot1"}) {
    SCOPED_TRACE(button);
    Tap(ann, button);
    // Leaves the lobby for a new one right after the tap, before the press has acted.
    scenes.ChangeScene(SceneType::Lobby, std::make_shared<OrvaneLobbySceneOpenType>(LobbySceneOpenType::Normal));
    bool wentOn = false;
    world.RunUntil(
        [&] {
          wentOn = wentOn || scenes.currentSceneType() != SceneType::Lobby ||
                   UIRoot::DialogPanel()->FindBelow<BoxOpenDialog>(Search::kAll);
          // Never satisfied on purpose, so the full 3 seconds are watched; wentOn keeps a single
          // late reaction even if it passes again.
          return false;
        },
        3);
    EXPECT_FALSE(wentOn);
    // The press may have put up the loading screen or switched off input. If either stayed, the
    // new lobby could not be used.
    EXPECT_FALSE(Loading::Instance().isShown());
    EXPECT_TRUE(UIRoot::IsEventSystemEnable());
  }
}

}  // namespace
}  // namespace orvane::lobby
