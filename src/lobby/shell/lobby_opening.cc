#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/app/scene_parameters.h"
#include "client/dialogs/dialog_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "engine/scene/app.h"
#include "lobby/journal/daily_dialog.h"
#include "lobby/journal/event_notice_dialog.h"
#include "lobby/journal/hero_pass_dialog.h"
#include "lobby/journal/season_quest_dialog.h"
#include "lobby/ranking/season_info_dialog.h"
#include "lobby/rewards/win_streak_key.h"
#include "lobby/shell/battle_ui.h"
#include "lobby/shell/hero_pass_notice_dialog.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "lobby/shell/status_bar_tab_ui.h"

namespace orvane::lobby {
namespace {

/// Where a return marker leads back to.
struct ReturnPlace {
  OpenSceneType marker;
  LobbyTapMenu page;
  int32_t tab;
};

constexpr ReturnPlace kReturnPlaces[] = {
    {OpenSceneType::Shop, LobbyTapMenu::Shop, 1},
    {OpenSceneType::Gold, LobbyTapMenu::Shop, 2},
    {OpenSceneType::Collection_Char, LobbyTapMenu::Collection, 0},
    {OpenSceneType::Collection_Base, LobbyTapMenu::Collection, 1},
    {OpenSceneType::Collection_Card, LobbyTapMenu::Collection, 2},
    {OpenSceneType::HeroPass, LobbyTapMenu::Collection, 0},
};

/// Announces a rise to another league, and waits until the player has seen every reward.
Routine RewardLeaguePopup() {
  ClientData& client = ClientData::Instance();
  client.tutorialData = false;
  const auto result = MyCollection().MatchResultData;
  if (result && result->PreLeague < result->CurLeague) client.LobbyRewardPopupQueue(RewardType::LeagueLevelUp, 0);
  co_await While([&] { return client.HasRewardPopups(); });
}

/// The day's new stamps, shown as they are made; the flags are cleared once the sheet has read them.
Routine DailyEventData(LobbyUi& menu) {
  UserEvent& events = UserData().userEvent;
  if (!events.MonthlyRewardGet && !events.WeeklyRewardGet) co_return;
  menu.SetActive(false);
  co_await Completion([&events](Action done) {
    DailyDialog::DoModal(std::move(done));
    events.ClearMonthlyWeeklyReward();
  });
}

/// The presentation of a season that has begun since the player was last told, with how the last one ended.
Routine SeasonChangeNotice() {
  UserRank& rank = UserData().UserRank;
  if (!rank.PrevSeason) co_return;
  const SeasonInfoDialog::SeasonInfoData season{UserData().userEvent.SeasonNumber, rank.RankPoint};
  const std::optional<UserRank::PrevSeasonData> finished = rank.PrevSeason;
  rank.ClearPrevSeasonData();
  co_await Completion([&](Action done) { SeasonInfoDialog::DoModal(season, finished, std::move(done)); });
}

/// Once in a run, for a player who has passes and has yet to take anything from one.
Routine HeroPassOpenNotice() {
  if (std::exchange(MainController::Instance().ShowHeroPassNotice, true)) co_return;
  const auto& steps = UserData().questListData.heroPassQuests;
  if (steps.empty() || std::ranges::any_of(steps, &UserHeroPassQuest::IsRewarded)) co_return;
  co_await Completion(HeroPassNoticeDialog::DoModal);
}

std::vector<EventInfoNoticeInfoPtr> OpenImageNotices() {
  return UserData().userEvent.FindEventNoticeListOpen(EventNoticeType::ImageType, 1, false, false);
}

/// Each open image notice in turn, the next as the last one closes.
void EventNoticeDialogOpen(int index) {
  EventNoticeDialog::DoModal(EventNoticeDialog::ShowType::OpenShow, index,
                             {kNoOwner, [index] {
                                // Nor when the game, or the lobby, is going away and takes the notice with it.
                                if (!UserDataManager::Existing() || App::Current().quitting() || !Lobby::Current())
                                  return;
                                if (index + 1 < Count(OpenImageNotices())) EventNoticeDialogOpen(index + 1);
                              }});
}

/// Once in a run, the season's image notices pop up by themselves; the opening goes on beside them.
void EventPopupOpen() {
  MainController& controller = MainController::Instance();
  if (controller.EventPromotion || OpenImageNotices().empty()) return;
  EventNoticeDialogOpen(0);
  controller.EventPromotion = true;
}

std::string GuildNews(const UserGuild& guild) {
  using enum protocol::GuildState;
  switch (guild.guildLoginState) {
    case Disband: return Etc("PopupGuildJoinFailBrokenDesc");
    case Ban: return Etc("PopupGuildOptionBanishCompleteDesc");
    case Accept: return Etc("PopupGuildJoinCompleteDesc", guild.myGuildInfoAll.guildName);
    case Reject: return Etc("MailGuildJoinFailPopupDesc");
    case Delegate: return Etc("GuildChatSystemMessageMasterChange", MyAccount().nickName);
    default: return {};
  }
}

/// Tells, once, what became of the player's guild while they were away.
void LastGuildStatePopup() {
  UserGuild& guild = UserData().userGuild;
  if (const std::string news = GuildNews(guild); !news.empty()) MessageDialog::DoModal(news, "");
  guild.SetLoginGuildData(protocol::GuildState::None);
}

}  // namespace

Routine Lobby::LobbySceneOpenTypeData(LobbySceneOpenType openType, OpenParameter parameter) {
  m_lobbyUi->BattleUI->HighlightPlayButton(openType == LobbySceneOpenType::Tutorial);
  switch (openType) {
    case LobbySceneOpenType::Tutorial: ClientData::Instance().tutorialData = true; break;
    case LobbySceneOpenType::Normal: co_await NormalOpening(); break;
    case LobbySceneOpenType::ReturnScene: ReturnSceneData(parameter); break;
    case LobbySceneOpenType::HeroPass:
      m_lobbyUi->ChangePage(LobbyTapMenu::Collection);
      OpenHeroPassOfSavedSkin();
      break;
    case LobbySceneOpenType::SeasonQuest: SeasonQuestDialog::DoModal(); break;
    case LobbySceneOpenType::GuildBossRaid:
      IsPlayedGuildBossRaid = true;
      m_lobbyUi->ShowDirectGuildBossRaid();
      break;
    default: break;
  }
}

Routine Lobby::NormalOpening() {
  if (MyCollection().MatchResultData || ClientData::Instance().tutorialData) {
    co_await RewardLeaguePopup();
    RewardWinStreakKey();
  }
  MatchDataReset();
  co_await DailyEventData(*m_lobbyUi);
  co_await SeasonChangeNotice();
  co_await HeroPassOpenNotice();
  EventPopupOpen();
  co_await UserData().UserWallet.ShowLobbyMessage();
  LastGuildStatePopup();
}

// Both routines read what the match left behind before their first wait, for it is dropped right after.
void Lobby::RewardWinStreakKey() {
  BattleUi& page = *m_lobbyUi->BattleUI;
  if (MyCollection().MatchResultData) page.winStreakKey->StartRoutine(page.winStreakKey->KeyEffect());
  page.StartRoutine(page.BoxGetEffect());
}

void Lobby::MatchDataReset() {
  MyCollection().MatchResultData = nullptr;
  MyCollection().NewBoxAllReset();
}

void Lobby::ReturnSceneData(const OpenParameter& parameter) {
  const OpenSceneType marker = std::exchange(ClientData::Instance().sceneType, OpenSceneType::Default);
  for (const ReturnPlace& place : kReturnPlaces) {
    if (place.marker != marker) continue;
    m_lobbyUi->ChangePage(place.page);
    m_lobbyUi->StatusBarTabs->OnSelectTab(place.tab);
  }
  DialogManager::Instance().DialogShow(parameter->ReturnActiveDialog);
  DialogManager::Instance().DialogShow(parameter->ReturnActiveDialogAdd);
}

}  // namespace orvane::lobby
