#pragma once

#include <map>

#include "client/theme/kit.h"
#include "lobby/shell/lobby_page.h"

namespace orvane::lobby {

class AchievementUi;
class BattleUi;
class CollectionUi;
class CommunityUi;
class NoticeUi;
class ShopUi;
class StatusBarTabUi;
class TopBar;

/// The main menu: the top bar, one page at a time, and the tabs that lead to the others.
class LobbyUi final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/MainMenu";

  void Build(theme::Kit& ui);
  /// Takes a page in and gives it its bottom tab. The bar of those appears with the second page.
  void AddPage(LobbyTapMenu menu, LobbyPage& page);

  /// Does nothing for a page that the menu lacks.
  void ChangePage(LobbyTapMenu menu, bool selectFirstTab = false);
  /// Hands a tab of the status bar to the page that is shown, and answers whether that has switched.
  bool SelectMenuTab(int32_t index);
  LobbyTapMenu LobbyTabMenu() const { return m_menu; }
  /// Shows the special quests' button while the account has special quests.
  void SpecialQuest();
  /// A banner for a while: a member of the guild has opened a party for the event mode. A tap leads to the guild.
  void ShowGuildPartyNotice();
  void OnClickGuildPartyNotice();
  /// The community page on its guild tab, where a player lands back from a guild boss raid.
  void ShowDirectGuildBossRaid();
  /// Shows the raid's notice for a while once the next guild boss has come, at that server time.
  void StartBossRegenTimer(int64_t regenTime);
  void OnClickBossRaidNotice();

  Ref<TopBar> topBar;
  Ref<BattleUi> BattleUI;
  Ref<ShopUi> Shop;
  Ref<CollectionUi> Collection;
  Ref<CommunityUi> Community;
  Ref<AchievementUi> Journal;
  Ref<StatusBarTabUi> StatusBarTabs;
  Ref<NoticeUi> noticeUi;
  Ref<Node> bossRaidNotice;
  /// The player came through the guild-party banner, so the guild window opens on its chat, where the party is.
  bool ClickEventModeIcon = false;

 private:
  void OnCreated() override;
  void BuildBottomTabs(theme::Kit& ui);
  void OnBottomTab(LobbyTapMenu menu);
  void SelectOption();
  void BuildGuildPartyNotice(theme::Kit& ui);
  Routine CorGuildPartyNotice();
  Routine CorBossRegenTimer(int64_t regenTime);

  std::map<LobbyTapMenu, Ref<LobbyPage>> m_pages;
  std::map<LobbyTapMenu, Ref<ui::Toggle>> BottomTabs;
  LobbyTapMenu m_menu = LobbyTapMenu::Lobby;
  int32_t _pageTabIndex = 0;
  Ref<ui::Box> m_pageArea;
  Ref<ui::Box> m_bottomBar;
  Ref<ui::Group> CloseEffectTweenAnim_GuildPartyNotice;
  Ref<Node> guildPartyNoticeShowFX;
  float guildPartyNoticeShowTime = 3;
  float guildPartyNoticeHideTime = 1;
  /// The banner runs, and it is still in its showing phase.
  bool isShowGuildPartyNotice = false;
  bool isShowingGuildPartyNotice = false;
  RoutineHandle m_bossRegenTimer;
};

}  // namespace orvane::lobby
