/*
 * Builds the named screens of the journal and the dialogs around it, each as a function that
 * brings a stage to the view to be pictured. The usual path is that PlayForAFewDays lays the base
 * of the account, a helper applies sample quests, mails, notices or pass points as server messages
 * or plain fields, EnterLobby opens the lobby, and a modal or some taps bring up the page. The
 * account data is shared state, so it is filled before the lobby opens, save for the attendance
 * flags. The served screen at the end claims a reward in a running world instead.
 */
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "core/format.h"
#include "lobby/journal/achievement_ui.h"
#include "lobby/journal/daily_dialog.h"
#include "lobby/journal/dungeon_pass_dialog.h"
#include "lobby/journal/event_notice_dialog.h"
#include "lobby/journal/hero_pass_dialog.h"
#include "lobby/journal/season_quest_dialog.h"
#include "lobby/journal/special_quest_dialog.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "lobby/shell/status_bar_tab_ui.h"
#include "sim/screens/screen_list.h"
#include "sim/screens/served_screens.h"
#include "tables/data_table.h"
#include "tables/lobby/quest_info_table.h"

// The journal, with quests of every kind in each state, and a mailbox of every kind of item.

namespace orvane::sim {
namespace journal_samples {
namespace {

using TabType = lobby::AchievementUi::TabType;

/// What the server writes for a key of its texts, in the game's language, as it does for the language of a request.
template <class... Args>
std::string ServerWords(std::string_view key, const Args&... args) {
  // The key has to name a server text whose placeholders fit the arguments: MailSeasonPlaceText,
  // for one, is given 1 and 3.
  return Format(TextOf(tables::TextDataType::ServerText, key), args...);
}

/// Daily, weekly and event quests, one of each complete; the achievements with a group half done.
void DealQuests(bool withQuests) {
  // The reset times are set relative to the server clock, so the countdowns start from 7 hours 12
  // minutes and 3 days 7 hours whenever the screen is made.
  protocol::SC_QUEST_LIST list{.dailyResetTime = ServerNow() + 7 * kTicksPerHour + 12 * kTicksPerMinute,
                               .weeklyResetTime = ServerNow() + 3 * kTicksPerDay + 7 * kTicksPerHour,
                               .serverTime = ServerNow(),
                               .season = 1,
                               .preSeason = false};
  // Without quests the list is still applied, with its reset times and no rows, which is what the
  // empty screens show.
  if (withQuests) {
    // Each row holds a quest id, the progress made and a flag; the fields left out keep their
    // defaults.
    list.questList = {{70010001, 2, true}, {70010002, 0, true}, {70010003, 1, true}, {70010004, 1, true},
                      {70020001, 4, true}, {70020002, 5, true}, {70030001, 1, true}, {70030002, 2, true},
                      {70040001, 1, true}, {70040002, 1, true}, {70040003, 3, true}, {70040004, 0, true},
                      {70040101, 0, true}, {70040102, 0, true}, {70040103, 0, true}};
  }
  UserData().questListData.ApplyProtocol(list);
  // The event quests get their title and a time nine days ahead from messages of their own, keyed
  // by the same ids as their rows above. These are applied even when the list has no rows.
  for (const uint32_t questId : {70030001u, 70030002u}) {
    UserData().questListData.ApplyProtocol(
        protocol::EVENT_QUEST{ServerWords("EventSeasonFestival"), 1, ServerNow() + 9 * kTicksPerDay, questId});
  }
}

/// A welcome, attendance rewards, a chest, a choice box, a guild letter and a title.
void FillMailbox(bool withMail) {
  protocol::SC_MAIL_LIST mail{.serverTime = ServerNow()};
  if (withMail) {
    // One reading of the clock serves all the mails, so the two times of a mail lie a whole number
    // of days apart: 30 for the system mails, as in 2 days ago to 28 days ahead, and 3 for the
    // guild letter.
    const int64_t now = ServerNow();
    mail.mailList = {
        {1, protocol::MailType::System, ServerWords("MailWelcomeTitle"), ServerWords("MailWelcomeText"), 40000002, 30,
         now - 2 * kTicksPerDay, now + 28 * kTicksPerDay},
        {2, protocol::MailType::System, ServerWords("MailAttendanceTitle"), ServerWords("MailAttendanceText", 1),
         40000001, 100, now - kTicksPerDay, now + 29 * kTicksPerDay},
        {3, protocol::MailType::System, ServerWords("MailSeasonQuestTitle"), ServerWords("MailUnclaimedReward"),
         40100002, 1, now, now + 30 * kTicksPerDay},
        {4, protocol::MailType::Guild, ServerWords("MailRaidLeagueTitle"), ServerWords("MailRaidThanksText"), 40700001,
         1, now, now + 3 * kTicksPerDay},
        {5, protocol::MailType::System, ServerWords("MailSeasonRewardsTitle"), ServerWords("MailSeasonPlaceText", 1, 3),
         40200001, 1, now - 3 * kTicksPerDay, now + 27 * kTicksPerDay},
    };
  }
  // Both counts come from the list itself, 5 or 0 here, so they can't drift from it when a mail is
  // added. The cast holds up to 255 mails.
  mail.mailCount = static_cast<uint8_t>(mail.mailList.size());
  mail.totalCount = mail.mailCount;
  UserData().ApplyProtocol(mail);
}

/// Opens the lobby on a tab of the journal.
auto JournalAt(TabType tab, bool filled = true, std::vector<uint32_t> tapQuests = {}) {
  // Everything is captured by value, because the returned function runs long after the arguments
  // of this call are gone.
  return [tab, filled, tapQuests = std::move(tapQuests)](Stage& stage) {
    PlayForAFewDays();
    // Quests and mails share the one flag, so an empty screen has neither, whichever tab it shows.
    DealQuests(filled);
    FillMailbox(filled);
    EnterLobby(stage);
    stage.player.Tap("AchievementTab");
    stage.Wait(0.5);
    lobby::AchievementUi& page = *lobby::Lobby::Current()->lobbyUi().Journal;
    // TabType::Day matches neither condition and keeps the page as the tap on the journal has
    // opened it.
    if (tab == TabType::Achievement) stage.player.Tap(Etc("MainMenuJournalAchievement"));
    if (tab == TabType::Mail) {
      // The stage has no server to answer the mail list, which the account already holds; the bar shows the tab as a
      // tap on it would.
      page.ShowMailbox();
      const std::vector<ui::Toggle*> tabs =
          lobby::Lobby::Current()->lobbyUi().StatusBarTabs->node()->FindAllBelow<ui::Toggle>();
      // The third toggle is switched without notifying, since ShowMailbox has already turned the
      // page. With fewer than three toggles the bar stays as it is.
      if (tabs.size() > 2) tabs[2]->SetOn(true, ui::Notify::No);
    }
    stage.Wait(0.5);
    for (const uint32_t questId : tapQuests) {
      // The quest is tapped by its title from the tables, so this works in whichever language the
      // texts are. The id must have a row in the quest table, because the result is used at once.
      stage.player.Tap(QuestText(Tables().questinfoTable().FindQuestInfo(questId)->title));
      stage.Wait(0.5);
    }
  };
}

/// A pass at this many points, with the first levels taken, and the premium pass or not.
void ClimbDungeonPass(int32_t points, bool premium, uint8_t openLevel = 4) {
  // All the times hang on this one reading: the pass began 10 days ago and resets in 20, which
  // makes a season of 30 days, and its next update is 2 days 5 hours away.
  const int64_t now = ServerNow();
  // Each reward field is a bit mask with at most its lowest bit set. The premium one stays 0
  // without premium access, so the screen never shows a premium reward taken by a player who has
  // no right to it.
  UserData().userEvent.dungeonPassInfo.Apply({.table = 1,
                                              .season = 1,
                                              .openLevel = openLevel,
                                              .rewardLevel = 0b1,
                                              .rewardPremium = premium ? 0b1u : 0u,
                                              .point = points,
                                              .storage = 40,
                                              .premiumAccess = premium,
                                              .startTime = now - 10 * kTicksPerDay,
                                              .resetTime = now + 20 * kTicksPerDay,
                                              .updateTime = now + 2 * kTicksPerDay + 5 * kTicksPerHour,
                                              .shopId = 60099101});
}

// Opens the dungeon pass over the lobby. The points and the open level are independent: the
// finished pass asks for 500 points and raises the level from the default 4 to 10.
auto DungeonPassAt(int32_t points, bool premium, uint8_t openLevel = 4) {
  return [=](Stage& stage) {
    PlayForAFewDays();
    ClimbDungeonPass(points, premium, openLevel);
    EnterLobby(stage);
    lobby::DungeonPassDialog::DoModal();
    stage.Wait(1);
  };
}

/// Two notices of the season, one with a shop row, the other with a link and tags that are not shown.
void PostNotices() {
  std::vector<EventInfoNoticeInfoPtr>& notices = UserData().userEvent.noticeInfo;
  // Posting starts from an empty list, so a second call leaves two notices rather than four.
  notices.clear();
  // The index serves as the order too, so notices are ordered as they are posted. It is narrowed
  // to 8 bits there and has to stay below 256.
  const auto post = [&](uint64_t index, std::string title, std::string content, uint32_t shopId, std::string link) {
    auto notice = std::make_shared<EventInfoNoticeInfo>();
    *notice = {.index = index,
               .season = 1,
               .noticeType = EventNoticeType::ImageType,
               .order = static_cast<uint8_t>(index),
               .popup = 1,
               .title = std::move(title),
               .content = std::move(content),
               .linkUrl = std::move(link),
               .shopId = shopId,
               .IsReady = true};
    notices.push_back(notice);
  };
  post(1, ServerWords("EventSeasonFestival"), ServerWords("NoticeFestivalText"), 60020001, "");
  post(2, ServerWords("NoticePatchNotesTitle"), ServerWords("NoticePatchNotesText"), 0, "https://example.org/notes");
  // They have popped up already in this run, so that a screen shows only the dialog that it opens.
  MainController::Instance().EventPromotion = true;
}

// Shows the same two notices in either form of the dialog. PostNotices has to run before
// EnterLobby, because it also sets the flag that keeps the lobby from popping them up by itself.
auto NoticesAs(lobby::EventNoticeDialog::ShowType type) {
  return [type](Stage& stage) {
    PlayForAFewDays();
    PostNotices();
    EnterLobby(stage);
    lobby::EventNoticeDialog::DoModal(type, 0, nullptr);
    stage.Wait(1);
  };
}

/// The attendance sheets, with a stamp just made on either or on none.
auto AttendanceWith(bool monthly, bool weekly) {
  return [=](Stage& stage) {
    PlayForAFewDays();
    // A reference rather than a copy, so the flags set after EnterLobby reach the same account
    // data that the dialog reads.
    UserEvent& events = UserData().userEvent;
    // The sheets stand at 9 monthly and 3 weekly stamps in every variant; only the two flags set
    // later differ.
    events.MonthlyStampTableID = 1;
    events.WeeklyStampTableID = 2;
    events.MonthlyStamp = 9;
    events.WeeklyStamp = 3;
    events.MonthlyStampResetTime = ServerNow() + 19 * kTicksPerDay + 4 * kTicksPerHour;
    EnterLobby(stage);
    // Only now, so that the lobby's opening has not already shown the stamps and cleared them.
    events.MonthlyRewardGet = monthly;
    events.WeeklyRewardGet = weekly;
    lobby::DailyDialog::DoModal(nullptr);
    stage.Wait(1.5);
  };
}

/// The Vampire's pass with so many steps done, the last of them with its rewards still to take, and the Paladin's
/// begun; the premium pass of the Vampire or not.
void ClimbHeroPass(int32_t stepsDone, bool premium) {
  protocol::SC_QUEST_LIST list{.serverTime = ServerNow(), .season = 1};
  // The first row carries the count of steps done for the Vampire's whole pass, and its fourth
  // field, the mark of a claimed reward, turns true only at 3 steps. The other two rows are the
  // Paladin's, both at 0.
  list.questList = {{70070199, stepsDone, true, stepsDone >= 3, false}, {70070299, 0, true}, {70070201, 0, true}};
  // Adds the finished steps and the one under way, and no more than three in all. With 2 steps
  // done, the first has progress 1 and is claimed, the second has progress 2 and waits to be
  // claimed, and the third stands at 0. With 3 done, all are claimed; with 0, only the first row
  // is sent.
  for (int32_t step = 0; step < 3 && step <= stepsDone; ++step) {
    const bool done = step < stepsDone;
    list.questList.push_back({70070101 + static_cast<uint32_t>(step), done ? step + 1 : 0, true,
                              done && (step + 1 < stepsDone || stepsDone >= 3), false});
  }
  UserData().questListData.ApplyProtocol(list);
  // The premium pass is held as a buff that runs for 300 days. Without premium no buff message is
  // applied at all.
  if (premium)
    UserData().userEvent.ApplyProtocol(
        std::vector<protocol::BUFF_INFO>{{60060101, 0, ServerNow() + kTicksPerDay * 300}});
}

// Opens the list of hero passes and, unless openPass is false, the Vampire's pass on top of it, as
// a player would reach it.
auto HeroPassAt(int32_t stepsDone, bool premium, bool openPass = true) {
  return [=](Stage& stage) {
    PlayForAFewDays();
    OwnEveryHeroAndFort();
    // This follows OwnEveryHeroAndFort, so that one unit ends up at grade 0 with 2 pieces although
    // all the others are owned.
    MyCollection().ApplyProtocol(protocol::SC_UNIT_INFO{{.itemId = 10100003, .grade = 0, .piece = 2}});
    ClimbHeroPass(stepsDone, premium);
    EnterLobby(stage);
    lobby::HeroPassSelectDialog::DoModal();
    if (openPass) lobby::HeroPassDialog::DoModal(MyCollection().FindCharacterItemWithID(10100001));
    stage.Wait(1);
  };
}

/// The season's quests: one claimed with its milestone, one done, one under way; or every quest claimed.
void DealSeasonQuests(bool allClaimed) {
  protocol::SC_QUEST_LIST list{.serverTime = ServerNow(), .season = 1};
  // The progress moves with the flag: the first row goes from 1 to 3, the third from 1 to 2 and
  // the last from 1 to 3, while the second is marked claimed in both cases.
  list.questList = {{70050001, allClaimed ? 3 : 1, true},
                    {70050011, 1, true, true},
                    {70050012, allClaimed ? 2 : 1, true},
                    {70050013, allClaimed ? 3 : 1, true}};
  // These quests have rows only while they are unclaimed, one with progress 2 and the other with
  // 1. When all is claimed, the list ends with the four rows above.
  if (!allClaimed) list.questList.insert(list.questList.end(), {{70050102, 2, true}, {70050103, 1, true}});
  UserData().questListData.ApplyProtocol(list);
  UserData().userEvent.SeasonCloseTime = ServerNow() + 12 * kTicksPerDay + 4 * kTicksPerHour;
}

// Opens the season's quests over the lobby. The account is dealt first, so the lobby and the
// dialog both see the same season and closing time.
auto SeasonQuestsAt(bool allClaimed) {
  return [=](Stage& stage) {
    PlayForAFewDays();
    DealSeasonQuests(allClaimed);
    EnterLobby(stage);
    lobby::SeasonQuestDialog::DoModal();
    stage.Wait(1);
  };
}

}  // namespace
}  // namespace journal_samples

// Pairs each name with a function and runs none of them here; the helpers called in the list only
// build closures. The names have to differ for the screens to be told apart.
ScreenList JournalScreens() {
  using namespace journal_samples;
  return {
      {"journal_quests", JournalAt(TabType::Day)},
      {"journal_quests_empty", JournalAt(TabType::Day, false)},
      {"journal_achievements", JournalAt(TabType::Achievement)},
      {"journal_achievements_open", JournalAt(TabType::Achievement, true, {70040001})},
      {"journal_achievements_empty", JournalAt(TabType::Achievement, false)},
      {"journal_mail", JournalAt(TabType::Mail)},
      {"journal_mail_empty", JournalAt(TabType::Mail, false)},
      {"attendance", AttendanceWith(false, false)},
      {"attendance_stamp", AttendanceWith(true, true)},
      {"attendance_stamp_weekly", AttendanceWith(false, true)},
      {"notice_board", NoticesAs(lobby::EventNoticeDialog::ShowType::TabShow)},
      {"notice_popup", NoticesAs(lobby::EventNoticeDialog::ShowType::OpenShow)},
      {"dungeon_pass", DungeonPassAt(75, false)},
      {"dungeon_pass_premium", DungeonPassAt(90, true)},
      {"dungeon_pass_all_done", DungeonPassAt(500, true, 10)},
      {"hero_pass_list", HeroPassAt(1, false, false)},
      {"hero_pass", HeroPassAt(0, false)},
      {"hero_pass_claim", HeroPassAt(1, false)},
      {"hero_pass_premium", HeroPassAt(2, true)},
      {"hero_pass_all_done", HeroPassAt(3, true)},
      {"hero_pass_offer",
       [](Stage& stage) {
         // Runs the whole of another screen first and goes on from there. The pass must be without
         // premium, so that there is still an offer to tap.
         HeroPassAt(1, false)(stage);
         stage.player.Tap("HeroPassPremium");
         stage.Wait(1);
       }},
      {"hero_pass_card",
       [](Stage& stage) {
         PlayForAFewDays();
         EnterLobby(stage);
         // The reward card is opened by its item id alone, so no pass data is dealt for it.
         lobby::HeroPassRewardDialog::DoModal(30301001);
         stage.Wait(0.5);
       }},
      {"season_quests", SeasonQuestsAt(false)},
      {"season_quests_all_claimed", SeasonQuestsAt(true)},
      {"season_quests_lobby",
       [](Stage& stage) {
         PlayForAFewDays();
         DealSeasonQuests(false);
         EnterLobby(stage);
         // No dialog is opened here: the picture is of the lobby itself while the season's quests
         // are under way.
         stage.Wait(1);
       }},
      {"season_quests_new",
       [](Stage& stage) {
         PlayForAFewDays();
         EnterLobby(stage);
         lobby::NewSeasonQuestDialog::DoModal(nullptr);
         stage.Wait(0.5);
       }},
      {"notice_popup_at_the_lobby",
       [](Stage& stage) {
         PlayForAFewDays();
         PostNotices();
         // Takes back the flag that PostNotices has just set, so that the lobby pops the notices
         // up by itself. It must stand between that call and EnterLobby.
         MainController::Instance().EventPromotion = false;
         EnterLobby(stage);
         stage.Wait(1);
       }},
      {"special_quests",
       [](Stage& stage) {
         PlayForAFewDays();
         protocol::SC_QUEST_LIST list{.serverTime = ServerNow(), .season = 1};
         list.questList = {{70060001, 1, true}, {70060002, 3, true}, {70060003, 1, true}};
         UserData().questListData.ApplyProtocol(list);
         EnterLobby(stage);
         lobby::SpecialQuestDialog::DoModal();
         stage.Wait(1);
       }},
      {"special_quests_lobby_buttons",
       [](Stage& stage) {
         PlayForAFewDays();
         PostNotices();
         protocol::SC_QUEST_LIST list{.serverTime = ServerNow(), .season = 1};
         // A single special quest is enough here, because the picture is about the buttons in the
         // lobby and not the quest dialog.
         list.questList = {{70060002, 1, true}};
         UserData().questListData.ApplyProtocol(list);
         EnterLobby(stage);
         // The notices are marked as already shown by PostNotices, so no popup lies over the
         // button when it is tapped.
         stage.player.Tap("Notices");
         stage.Wait(1);
       }},
      {"dungeon_pass_lobby",
       [](Stage& stage) {
         PlayForAFewDays();
         ClimbDungeonPass(75, false);
         EnterLobby(stage);
         stage.Wait(1);
       }},
  };
}

std::vector<ServedScreen> JournalServedScreens() {
  // The claim's sparks live under a second, so the picture is taken while they fly.
  constexpr double kWhileTheSparksFly = 0.15;
  // Each wait goes on until the client has reached the state needed for the next tap, and a wait
  // that fails throws, so a claim that did not happen can't pass for a picture of one.
  const auto claimTheFirstStep = [](World& world, Client& client) {
    lobby::HeroPassSelectDialog::DoModal();
    lobby::HeroPassDialog::DoModal(MyCollection().FindCharacterItemWithID(10100001));
    TapWhenShown(world, client, "HeroPassSkip");
    if (!world.RunUntil([] { return ui::Driver::CanTap("StepReward"); })) throw std::runtime_error("Nothing to claim");
    // The gold is read before the tap, because only a rise above this amount tells that the reward
    // has arrived.
    const int64_t gold = UserData().moneyData.gold;
    client.hand().Tap("StepReward");
    if (!world.RunUntil([&] { return UserData().moneyData.gold > gold; })) throw std::runtime_error("No reward came");
  };
  return {{"hero_pass_claimed", claimTheFirstStep, nullptr, kWhileTheSparksFly}};
}

}  // namespace orvane::sim
