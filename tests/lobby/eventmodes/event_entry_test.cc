#include "client/account/client_data.h"
#include "client/account/events/event_sync_manager.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/net/game/socket_network.h"
#include "client/net/game/socket_network_listener.h"
#include "client/theme/texts.h"
#include "engine/platform/phone_services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "lobby/community/community_ui.h"
#include "lobby/eventmodes/event_mode_ui.h"
#include "lobby/eventmodes/event_reward_dialog.h"
#include "lobby/eventmodes/party_dialogs.h"
#include "lobby/guild/guild_main_dialog.h"
#include "lobby/journal/daily_dialog.h"
#include "lobby/journal/dungeon_pass_dialog.h"
#include "lobby/shell/battle_ui.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "lobby/support/lobby_fixture.h"
#include "server/accounts/store.h"
#include "server/game/event_mode_operations.h"
#include "tables/events/wanted_event_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {
namespace {

using namespace std::chrono_literals;

/// A regular player on a server that runs Didezov Uraz for the season and lets a searcher wait a minute.
class EventEntryTest : public test::LobbyTest {
 protected:
  EventEntryTest() : LobbyTest({.server = {.switches = {.botWait = 60s}}}) {}

  static BattleUi& Page() { return *Lobby::Current()->lobbyUi().BattleUI; }
  static EventModeUI& Entry() { return *Page().eventModeEntry; }

  void Refresh() {
    Lobby::Current()->RefreshViewModel();
    world.Step();
  }

  sim::Client& ann = Regular();
  UserEvent& event = UserData().userEvent;
};

TEST_F(EventEntryTest, TheEntryOpensAndClosesWithTheWindowOfTheMode) {
  EXPECT_EQ(Entry().gameMode(), protocol::GameMode::MONSTER_JACK);
  EXPECT_TRUE(ui::Driver::Shows("3/1"));

  event.EventModeStartTime = ServerNow() + 90 * kTicksPerSecond;
  Refresh();
  EXPECT_TRUE(ui::Driver::Shows(GetRemainTimeText(event.EventModeStartTime, 0)));
  EXPECT_FALSE(ui::Driver::Shows("3/1"));
  Tap(ann, "EventModeEntry");
  EXPECT_TRUE(Sees(Etc("EventModeComingSoonDesc")));
  Tap(ann, "Ok");

  world.Run(92);
  EXPECT_TRUE(ui::Driver::Shows("3/1")) << "open once the countdown has run out";

  event.EventModeEndTime = ServerNow();
  Refresh();
  EXPECT_TRUE(ui::Driver::Shows(Etc("EventModeClosedText")));
}

// As the window of the mode ends under an open lobby, the lobby asks which mode runs now, so that on a server whose
// modes take turns the next one shows in its turn. A lobby whose clock runs ahead of the server's asks before the
// server has turned and hears of the old window again; its next event sync, which sets the clock by the server's,
// asks once more.
TEST_F(EventEntryTest, AsTheWindowEndsTheLobbyShowsTheModeWhoseTurnHasCome) {
  struct Case {
    const char* clock;
    int64_t ahead;
  };
  world.server().switches().eventMode.turns = true;
  server::Calendar& calendar = world.server().calendar();
  for (const Case& each : {Case{"in step with the server's", 0}, Case{"ten seconds ahead", 10 * kTicksPerSecond}}) {
    SCOPED_TRACE(each.clock);
    const server::EventWindow window = server::TurningEventWindow(calendar.Now());
    const protocol::GameMode next = server::TurningEventWindow(DateTime{window.end}).mode;
    calendar.Advance(TimeSpan{window.end - calendar.Now().ticks} - TimeSpan::FromSeconds(20));
    EventSyncManager::Instance().EventSyncData();
    Lobby::Current()->RequestEventModeInfo();
    world.Run(1);
    ASSERT_EQ(event.EventGameMode, window.mode);
    ASSERT_EQ(event.EventModeEndTime, window.end);

    ClientData::Instance().ServerTime -= each.ahead;
    EXPECT_TRUE(world.RunUntil([&] { return event.EventGameMode == next; }, 150));
    EXPECT_TRUE(ui::Driver::Shows(Etc("EventModeName" + std::string(EnumName(next)))));
    EXPECT_FALSE(ui::Driver::Shows(Etc("EventModeClosedText")));
  }
}

/// A regular player whose server keeps its accounts, so that it can be started anew under the player.
class EventEntryRestartTest : public test::LobbyTest {
 protected:
  EventEntryRestartTest() : LobbyTest(test::StoredAccounts("event_entry_restart.db")) {}

  sim::Client& ann = Regular();
};

// A reload after the server has been started anew asks for the same lists in the lobby as in an event game: the
// event mode is not among them. The lobby asks for it as it comes back from a match, and then shows the new one.
TEST_F(EventEntryRestartTest, AServerStartedAnewWithAnotherModeIsHeardOfAsTheLobbyComesBackFromAMatch) {
  const auto entry = [] { return Lobby::Current()->lobbyUi().BattleUI->eventModeEntry; };
  ASSERT_EQ(entry()->gameMode(), protocol::GameMode::MONSTER_JACK);

  world.RestartServer();
  world.server().switches().eventMode.mode = protocol::GameMode::HERO_JACK;
  ASSERT_TRUE(Ask<protocol::SC_MAIL_LIST>([](auto& outcome) { GameServer().RequestMailList(outcome); }).ok());
  world.Run(1);
  EXPECT_EQ(UserData().userEvent.EventGameMode, protocol::GameMode::MONSTER_JACK);

  Lobby::Current()->CatchUpAfterMatch();
  world.Run(1);
  EXPECT_EQ(UserData().userEvent.EventGameMode, protocol::GameMode::HERO_JACK);
  EXPECT_EQ(entry()->gameMode(), protocol::GameMode::HERO_JACK);
  EXPECT_TRUE(ui::Driver::Shows(Etc("EventModeNameHERO_JACK")));
}

// Whether the reload came of a request of the player's or of the event sync, which finds the line broken, the lobby's
// next event sync asks which mode runs: an open lobby shows the new server's mode within a minute, on its entry and on
// the guild's event page, open over it.
TEST_F(EventEntryRestartTest, AnOpenLobbyShowsTheModeOfAServerStartedAnewWithinAMinute) {
  struct Case {
    const char* reload;
    bool byRequest;
    protocol::GameMode mode;
  };
  GuildMainDialog::DoModal(GuildMainDialog::GuildMenuType::Event, GuildMainDialog::GuildMainAnim::START);
  world.Run(1);
  ASSERT_TRUE(ui::Driver::Shows("DidezovUrazParty"));
  for (const Case& each : {Case{"by a request", true, protocol::GameMode::HERO_JACK},
                           Case{"by the event sync", false, protocol::GameMode::WANTED}}) {
    SCOPED_TRACE(each.reload);
    world.RestartServer();
    world.server().switches().eventMode.mode = each.mode;
    if (each.byRequest) {
      ASSERT_TRUE(Ask<protocol::SC_MAIL_LIST>([](auto& outcome) { GameServer().RequestMailList(outcome); }).ok());
    }
    EXPECT_TRUE(world.RunUntil([&] { return UserData().userEvent.EventGameMode == each.mode; }, 65));
    EXPECT_TRUE(ui::Driver::Shows(Etc("EventModeName" + std::string(EnumName(each.mode)))));
    EXPECT_FALSE(ui::Driver::Shows("DidezovUrazParty"));
    EXPECT_EQ(ui::Driver::Shows("HeroJackParty"), each.mode == protocol::GameMode::HERO_JACK);
  }
}

// Nothing asked, a lobby left open hears of the new server at its next event sync, which finds the broken line and
// takes the session up again: the account comes back as the new server holds it.
TEST_F(EventEntryRestartTest, AnIdleLobbyReloadsTheAccountOfAServerStartedAnewWithinAMinute) {
  const uint64_t code = MyAccount().playerCode;
  const int64_t gold = UserData().moneyData.gold;
  world.RestartServer();
  {
    server::Store store(world.options().server.store);
    std::optional<server::Account> account = store.Find(code);
    ASSERT_TRUE(account.has_value());
    account->gold = gold + 1234;
    store.Save(*account);
  }
  world.Run(65);
  EXPECT_EQ(UserData().moneyData.gold, gold + 1234);
}

TEST_F(EventEntryTest, TheBossTimerKeepsTheLeftColumnClearOfTheChests) {
  const auto onScreen = [](const Node& node) {
    const ui::Box& box = *node.Get<ui::Box>();
    return Rect::FromCorners(ui::LocalToScreen(node, box.rect().min()), ui::LocalToScreen(node, box.rect().max()));
  };
  event.SpecialStartTime = ServerNow() - 4 * kTicksPerMinute;
  Refresh();
  world.Run(0.2);
  ASSERT_TRUE(Page().bossjackTimer->active());
  const Node* chestSlot = Page().node()->FindDescendant("ChestSlot1");
  const Node* daily = Page().node()->FindDescendant("Daily");
  ASSERT_TRUE(chestSlot && daily);
  const Rect chest = onScreen(*chestSlot);
  EXPECT_FALSE(onScreen(*daily).Overlaps(chest));
  EXPECT_FALSE(onScreen(*Page().node()->FindBelow<MainMenuDungeonPass>()->node()).Overlaps(chest));
  EXPECT_FALSE(onScreen(*Page().bossjackTimer->node()).Overlaps(chest));
}

TEST_F(EventEntryTest, TooFewTicketsAreMadeUpWithGems) {
  MyAccount().eventModeTicketCount = 0;  // As the client counts them.
  const int64_t gems = UserData().moneyData.gems;
  Refresh();
  Tap(ann, "EventModeEntry");
  ASSERT_TRUE(Sees(Etc("EventModeTicketDescText", 1)));

  Tap(ann, "BuyTicketGem");
  EXPECT_TRUE(Sees(Etc("popupPaymentComplete")));
  EXPECT_EQ(MyAccount().eventModeTicketCount, 3 + 5) << "the server's count, which still held the first three";
  EXPECT_EQ(UserData().moneyData.gems, gems - 20);
  EXPECT_FALSE(ui::Driver::Shows(Etc("EventModeTicketDescText", 1))) << "enough now, so it has closed";
}

// The battle page's entry, like a guild party, holds an account below the level that the mode's settings name; one
// who has that level goes on to choose a hero.
TEST_F(EventEntryTest, TheEntryOpensAtTheAccountLevelOfTheMode) {
  for (const protocol::GameMode mode : {protocol::GameMode::MONSTER_JACK, protocol::GameMode::WANTED}) {
    SCOPED_TRACE(EnumName(mode));
    event.EventGameMode = mode;
    if (mode == protocol::GameMode::WANTED) event.WantedId = 3;  // The Wanted event of the starter content.
    Refresh();
    const tables::Config* config = event.GetConfig(mode);
    ASSERT_TRUE(config);
    ASSERT_GT(config->EnterLimitUserLv, 1);
    MyAccount().level = config->EnterLimitUserLv - 1;
    Tap(ann, "EventModeEntry");
    ASSERT_TRUE(Sees(Etc("EventModeEnterLimitUserLvPopup", config->EnterLimitUserLv)));
    EXPECT_FALSE(ui::Driver::Shows(Etc("InfoSelectHero")));
    PressOk(ann);
  }

  event.EventGameMode = protocol::GameMode::MONSTER_JACK;
  Refresh();
  MyAccount().level = event.GetConfig(protocol::GameMode::MONSTER_JACK)->EnterLimitUserLv;
  Tap(ann, "EventModeEntry");
  EXPECT_TRUE(Sees(Etc("InfoSelectHero")));
}

TEST_F(EventEntryTest, AHeroIsPickedAndTheSearchCanBeGivenUp) {
  Lobby* lobby = Lobby::Current();
  PartyChangeHeroDialog::DoModal({lobby, [lobby] { lobby->StartEventMode(false); }}, nullptr);
  ASSERT_TRUE(Sees(Etc("InfoSelectHero")));
  const uint32_t skin = MyCollection().FindCharacterItemWithID(10100001)->skinID.front();
  Tap(ann, "Hero" + std::to_string(skin));
  EXPECT_TRUE(Sees("00:02")) << "the matching counts up";
  EXPECT_EQ(MyCollection().SavedMobjackSkinId(), skin);

  Tap(ann, "CancelMatching");
  EXPECT_TRUE(Sees(Tables().GetEventModeText(protocol::ModeErrorCode::CancelMatching)));
  EXPECT_FALSE(ui::Driver::Shows("00:0"));
  EXPECT_EQ(MyAccount().eventModeTicketCount, 3) << "a search given up costs nothing";
}

TEST_F(EventEntryTest, TheRewardDialogCountsDownItsAdvertAndReturnsToTheLobby) {
  MyCollection().ApplyMobjackResult(true, {{40000001, 96, 0}, {40000002, 3, 0}}, 2);
  const Ref<DidezovUrazRewardDialog> dialog = DidezovUrazRewardDialog::Open(0, false);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->items().size(), 2u);
  EXPECT_TRUE(Sees("60 " + Etc("MainMenuTimerSec"), 1));
  world.Run(59.5);
  EXPECT_TRUE(ui::Driver::Shows("1 " + Etc("MainMenuTimerSec")));
  world.Run(1);
  EXPECT_FALSE(ui::Driver::CanTap("RewardAds")) << "the advert is offered for a minute";

  Tap(ann, "Confirm");
  AwaitScene(SceneType::Lobby);
  EXPECT_EQ(MyCollection().didezovUrazResultData->rewardCount, 0);
  EXPECT_FALSE(DidezovUrazRewardDialog::Open(0, false)) << "nothing left to show";
}

TEST_F(EventEntryTest, AnAdvertThatTheServerDoesNotPayForTakesTheButtonAwayAndHighlightsNothing) {
  AdvertService::Instance().hasAdverts = true;
  AdvertService::Instance().Load();
  // A result that no match of this account paid: the server has nothing to give again.
  MyCollection().ApplyMobjackResult(true, {{40000001, 96, 0}, {40000002, 3, 0}}, 2);
  const Ref<DidezovUrazRewardDialog> dialog = DidezovUrazRewardDialog::Open(0, false);
  ASSERT_TRUE(dialog);
  Tap(ann, "RewardAds");
  ASSERT_TRUE(Sees(Tables().GetEventModeText(protocol::ModeErrorCode::NoGameRoomInfo), 5));
  Tap(ann, "Ok");
  world.Run(1.5);
  EXPECT_FALSE(ui::Driver::Shows("RewardAds")) << "the advert was watched all the same";
  EXPECT_TRUE(ui::Driver::Shows("96")) << "nothing was added";
}

TEST_F(EventEntryTest, TheWantedEntryShowsItsTargetAndItsStageOrALockBeforeItOpens) {
  const uint32_t skinId = MyCollection().FindCharacterItemWithID(10100001)->skinID.front();
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(skinId);
  ASSERT_TRUE(skin);
  constexpr uint32_t kWantedEvent = 3;
  event.EventGameMode = protocol::GameMode::WANTED;
  event.WantedId = kWantedEvent;
  const tables::Config* config = event.GetConfig(protocol::GameMode::WANTED);
  ASSERT_TRUE(config);
  const int32_t lastStage = config->WantedMaxLV;
  struct Case {
    int32_t stage;
    std::string shown;
  };
  for (const Case& each : {Case{2, "Lv.2"}, Case{lastStage + 1, Etc("UiDungeonpassButton3")}}) {
    event.SetWantedStage(each.stage);
    auto target = std::make_shared<tables::AIInfo>();
    target->HeroSkinID = skinId;
    event.WantedAIInfo = target;
    Refresh();
    EXPECT_EQ(ui::Aim("EventModeEntry").Candidates().size(), 1u) << "the entry of the running mode only";
    EXPECT_TRUE(ui::Driver::Shows(Etc("WantedButtonText")));
    EXPECT_TRUE(ui::Driver::Shows(each.shown)) << each.stage;
    EXPECT_FALSE(ui::Driver::Shows("TargetLock"));
    const Node* portrait = ui::Aim("EventModeEntry/ModeImage").Candidates().at(0);
    EXPECT_EQ(portrait->Get<ui::Image>()->sprite(), SpriteOf(skin->atlasName, skin->portraitNameInAtlas));
  }

  event.EventModeStartTime = ServerNow() + 90 * kTicksPerSecond;
  Refresh();
  EXPECT_TRUE(ui::Driver::Shows("TargetLock")) << "the target is not shown before the mode opens";
  EXPECT_FALSE(ui::Driver::Shows("WantedStage"));
  EXPECT_FALSE(ui::Driver::Shows("EventModeEntry/ModeImage"));
}

TEST_F(EventEntryTest, AGuildPartyIsAnnouncedForAWhileAndItsBannerLeadsToTheGuild) {
  LobbyUi& menu = Lobby::Current()->lobbyUi();
  menu.ShowGuildPartyNotice();
  world.Step();
  EXPECT_TRUE(ui::Driver::Shows(Etc("GuildPartyNoticeText")));
  world.Run(4.5);
  EXPECT_FALSE(ui::Driver::Shows(Etc("GuildPartyNoticeText"))) << "three seconds, and a second to fade";

  menu.ShowGuildPartyNotice();
  Tap(ann, "GuildPartyNotice");
  EXPECT_EQ(menu.LobbyTabMenu(), LobbyTapMenu::Rank);
  EXPECT_EQ(menu.Community->currentTab(), CommunityUi::TabType::Guild);
}

TEST_F(EventEntryTest, BackFromAMatchTheEntryFollowsWhatTheServerNowSays) {
  Tap(ann, "Battle");
  AwaitScene(SceneType::SelectCharacter);
  StartTraining(ann);
  // The client's own end of the window has passed during the match; the server still runs the mode.
  event.EventModeEndTime = ServerNow();
  ASSERT_TRUE(world.RunUntil([&] { return ann.Do([] { return ui::Driver::CanTap("Surrender"); }); }, 120));
  Tap(ann, "Surrender");
  Tap(ann, "Ok");
  AwaitScene(SceneType::ResultLose);
  Tap(ann, "Confirm");
  AwaitScene(SceneType::Lobby);
  EXPECT_TRUE(world.RunUntil([] { return ui::Driver::Shows("3/1"); }, 5)) << "the lobby's answer from the server";
}

TEST_F(EventEntryTest, APartyAnnouncedWhileTheMenuIsHiddenLeavesTheNextAnnouncementToBeSeen) {
  const auto announced = [&] {
    GameServer().networkListener().OnRequestCreatePartyNotice({});
    world.Step();
    return ui::Driver::Shows(Etc("GuildPartyNoticeText"));
  };
  // The attendance sheet stands in the menu's place.
  OpenAttendance();
  world.Step();
  EXPECT_FALSE(announced());
  ann.hand().Back();
  world.Run(1);
  EXPECT_TRUE(announced());
}

}  // namespace
}  // namespace orvane::lobby
