/*
 * Assembles the main menu and keeps one of its pages active at a time. A press on a bottom tab
 * goes through OnBottomTab to ChangePage, which swaps the pages and brings the status bar's tabs
 * in line; SelectMenuTab then hands a tab index to the current page. `m_menu` and `_pageTabIndex`
 * hold the current place. Two banners, for the guild party and the boss raid, run as timed
 * routines above the pages and lead to guild content when clicked.
 */
#include "lobby/shell/lobby_ui.h"

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/theme/localize_text.h"
#include "client/theme/texts.h"
#include "client/toolbox/play_speed_changer.h"
#include "client/toolbox/timed_calls.h"
#include "lobby/collection/collection_ui.h"
#include "lobby/community/community_ui.h"
#include "lobby/guild/guild_main_dialog.h"
#include "lobby/journal/achievement_ui.h"
#include "lobby/shell/battle_ui.h"
#include "lobby/shell/notice_ui.h"
#include "lobby/shell/option_ui.h"
#include "lobby/shell/status_bar_tab_ui.h"
#include "lobby/shell/top_bar.h"
#include "lobby/shop/shop_ui.h"

namespace orvane::lobby {
namespace {

/// The look of a page's bottom tab.
struct BottomTabLook {
  LobbyTapMenu menu;
  const char* emoji;
  // A text key, not the text: the tab is built with an empty caption and theme::Localize supplies
  // it.
  const char* captionKey;
};

constexpr int32_t kCommunityGuildTab = 1;
constexpr float kBossRaidNoticeSeconds = 3;
constexpr float kBossRaidNoticeDelay = 0.1f;

// Tabs are added to the bar in this order. Each menu that is passed to AddPage needs an entry
// here, because AddPage looks up its tab with at().
constexpr BottomTabLook kBottomTabLooks[] = {
    {LobbyTapMenu::Shop, "🛒", "MainMenuTabShop"},           {LobbyTapMenu::Collection, "🃏", "MainMenuTabCollection"},
    {LobbyTapMenu::Lobby, "⚔️", "MainMenuTabBattle"},         {LobbyTapMenu::Rank, "👥", "MainMenuTabCommunity"},
    {LobbyTapMenu::Achievement, "📜", "MainMenuTabJournal"},
};

}  // namespace

void LobbyUi::Build(theme::Kit& ui) {
  ui.Root().Fill();
  // Needed before BuildBottomTabs, which stores each tab's badge in it.
  noticeUi = node()->Add<NoticeUi>(*this);
  topBar = ui.Embed<TopBar>(Action(this, &LobbyUi::SelectOption));
  StatusBarTabs = ui.Embed<StatusBarTabUi>(*this).Anchor(ui::kTop, 0, -TopBar::kHeight).Hidden();
  BuildBottomTabs(ui);
  // The pages come last, so that one can dim the bars.
  m_pageArea = ui.Area([&] {
                   BattleUI = ui.Embed<BattleUi>();
                   Shop = ui.Copy<ShopUi>(ShopUi::kPath);
                   Collection = ui.Copy<CollectionUi>(CollectionUi::kPath);
                   Community = ui.Copy<CommunityUi>(CommunityUi::kPath);
                   Journal = ui.Copy<AchievementUi>(AchievementUi::kPath);
                 })
                   .Name("Pages")
                   .Fill();
  bossRaidNotice = ui.Button("🐉 " + Etc("GuildBossRaidUiNewBossNotice"), theme::kQuiet)
                       .Name("BossRaidNotice")
                       .Anchor(ui::kTop, 0, -(TopBar::kHeight + 90))
                       .OnClick(this, &LobbyUi::OnClickBossRaidNotice)
                       .Hidden()
                       .node();
  // The tabs and the page area must exist by now, since AddPage uses both.
  AddPage(LobbyTapMenu::Lobby, *BattleUI);
  AddPage(LobbyTapMenu::Shop, *Shop);
  AddPage(LobbyTapMenu::Collection, *Collection);
  AddPage(LobbyTapMenu::Rank, *Community);
  AddPage(LobbyTapMenu::Achievement, *Journal);
  BuildGuildPartyNotice(ui);
}

void LobbyUi::BuildGuildPartyNotice(theme::Kit& ui) {
  CloseEffectTweenAnim_GuildPartyNotice = ui.Row()
                                              .Name("GuildPartyNotice")
                                              .Gap(theme::kGap)
                                              .Padding(28, 14)
                                              .Background(theme::Glowing(theme::kPanel))
                                              .Anchor(ui::kTop, 0, -TopBar::kHeight - 90)
                                              .OnClick(this, &LobbyUi::OnClickGuildPartyNotice)
                                              .Hidden()
                                              .With<ui::Group>()
                                              .Holds([&] {
                                                ui.Emoji("🛡️", 44);
                                                ui.Label(theme::kStrong, Etc("GuildPartyNoticeText")).OneLine();
                                                guildPartyNoticeShowFX = ui.Emoji("✨", 36);
                                              });
}

void LobbyUi::ShowGuildPartyNotice() {
  // Of the two flags, this one stays up until the fade has ended and so keeps a second routine
  // from starting on the same banner. `isShowingGuildPartyNotice` drops earlier, when the fade
  // begins.
  if (isShowGuildPartyNotice) return;
  isShowGuildPartyNotice = true;
  isShowingGuildPartyNotice = true;
  StartRoutine(CorGuildPartyNotice());
}

Routine LobbyUi::CorGuildPartyNotice() {
  ui::Group& banner = *CloseEffectTweenAnim_GuildPartyNotice;
  banner.SetActive(true);
  // Restores the opacity that the previous run faded to 0; without it the banner would show only
  // once.
  banner.SetColor(kWhite);
  guildPartyNoticeShowFX->SetActive(true);
  co_await Seconds(guildPartyNoticeShowTime);
  isShowingGuildPartyNotice = false;
  guildPartyNoticeShowFX->SetActive(false);
  co_await banner.FadeTo(0, guildPartyNoticeHideTime);
  banner.SetActive(false);
  isShowGuildPartyNotice = false;
}

void LobbyUi::OnClickGuildPartyNotice() {
  ClickEventModeIcon = true;
  // The page change selects tab 0, so the guild tab has to be chosen after it.
  ChangePage(LobbyTapMenu::Rank, true);
  StatusBarTabs->OnSelectTab(ToUnderlying(CommunityUi::TabType::Guild));
}

void LobbyUi::BuildBottomTabs(theme::Kit& ui) {
  m_bottomBar = ui.NavBar([&] {
    for (const BottomTabLook& look : kBottomTabLooks) {
      // Tabs start hidden, and AddPage reveals one when its page arrives.
      ui::Item tab = ui.NavTab(look.emoji, {}).Name(std::string(EnumName(look.menu)) + "Tab").Hidden();
      tab.Holds([&] { noticeUi->pageBadges[look.menu] = ui.Badge().Anchor(ui::kTop, 44, -8).Hidden(); });
      // A toggle that is on says nothing of a click, and a second press is to turn the page's tabs.
      tab.OnPress(this, [this, menu = look.menu] { OnBottomTab(menu); });
      BottomTabs[look.menu] = theme::Localize(tab, look.captionKey);
    }
  });
}

void LobbyUi::OnCreated() { PlaySpeedChanger::Reset(); }

// Only the page matching `m_menu` starts active. With a single page there is nothing to choose, so
// the bottom bar is hidden and the page area reaches the bottom; from the second page on, the bar
// shows and the area gives up the bar's height.
void LobbyUi::AddPage(LobbyTapMenu menu, LobbyPage& page) {
  m_pages[menu] = &page;
  page.node()->SetParent(m_pageArea);
  page.SetActive(menu == m_menu);
  BottomTabs.at(menu)->SetActive(true);
  BottomTabs.at(m_menu)->SetOn(true);

  const bool hasChoice = m_pages.size() > 1;
  m_bottomBar->SetActive(hasChoice);
  m_pageArea->Fill({0, 0, 0, hasChoice ? m_bottomBar->height() : 0});
}

// A menu without a page is ignored. The old page is switched off before `m_menu` changes, and the
// new one is active before a tab is selected, because SelectMenuTab turns down an inactive page.
// Callers that want a particular tab select it afterwards.
void LobbyUi::ChangePage(LobbyTapMenu menu, bool selectFirstTab) {
  if (!m_pages.contains(menu)) return;
  m_pages.at(m_menu)->SetActive(false);
  m_menu = menu;
  _pageTabIndex = 0;
  m_pages.at(menu)->SetActive(true);
  BottomTabs.at(menu)->SetOn(true);
  noticeUi->NoticeTab();

  StatusBarTabs->SetActive(menu != LobbyTapMenu::Lobby);
  if (menu != LobbyTapMenu::Lobby) StatusBarTabs->UpdateButtonTexts(menu);
  if (selectFirstTab) StatusBarTabs->OnSelectTab(0);
}

void LobbyUi::OnBottomTab(LobbyTapMenu menu) {
  if (menu != m_menu) return ChangePage(menu, true);
  // A second press on the current page's tab steps through its status bar tabs, 0 to 1 and so on,
  // and the remainder brings the last one back to 0. The battle page has no such tabs, so there
  // the press does nothing.
  if (menu != LobbyTapMenu::Lobby) StatusBarTabs->OnSelectTab((_pageTabIndex + 1) % StatusBarTabUi::kTabCount);
}

// The index is remembered even when the page refuses it, so the next press in OnBottomTab counts
// on from there.
bool LobbyUi::SelectMenuTab(int32_t index) {
  _pageTabIndex = index;
  LobbyPage& page = *m_pages.at(m_menu);
  return page.active() && page.OnSelectTab(index);
}

void LobbyUi::SelectOption() {
  // The whole menu is hidden while the options are open, and the action passed to the dialog
  // brings it back.
  SetActive(false);
  OptionUi::DoModal({this, [this] { SetActive(true); }});
}

void LobbyUi::ShowDirectGuildBossRaid() {
  ChangePage(LobbyTapMenu::Rank, true);
  StatusBarTabs->OnSelectTab(kCommunityGuildTab);
}

void LobbyUi::StartBossRegenTimer(int64_t regenTime) {
  // A new time replaces the old one; without the stop, two routines would show and hide the same
  // notice.
  m_bossRegenTimer.Stop();
  m_bossRegenTimer = StartRoutine(CorBossRegenTimer(regenTime), "BossRegenTimer");
}

// Checks once a second, so the notice can come up to about a second late. A time that has already
// passed shows it at once.
Routine LobbyUi::CorBossRegenTimer(int64_t regenTime) {
  while (!IsTimeCoolEnded(regenTime)) co_await Seconds(1);
  bossRaidNotice->SetActive(true);
  co_await Seconds(kBossRaidNoticeSeconds);
  bossRaidNotice->SetActive(false);
}

void LobbyUi::OnClickBossRaidNotice() {
  Loading::Instance().Show(Loading::LoadingType::Data);
  CallFuncAfterTime(this, kBossRaidNoticeDelay, {this, [this] {
                                                   Loading::Instance().Hide();
                                                   // Stopping the routine during its three seconds of
                                                   // display means it never reaches its own hiding
                                                   // step, so the notice is hidden by hand.
                                                   m_bossRegenTimer.Stop();
                                                   bossRaidNotice->SetActive(false);
                                                   GuildMainDialog::DoModal(GuildMainDialog::GuildMenuType::BossRaid,
                                                                            GuildMainDialog::GuildMainAnim::Update);
                                                 }});
}

// An empty quest list hides the special quest again, so this can be called after either change.
void LobbyUi::SpecialQuest() { BattleUI->ShowSpecialQuest(!UserData().questListData.specialQuest.empty()); }

}  // namespace orvane::lobby
