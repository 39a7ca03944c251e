#pragma once

#include <vector>

#include "client/account/events/quests.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "lobby/shell/lobby_page.h"

namespace orvane::protocol {
struct SC_MAIL_LIST;
}
namespace orvane::lobby::events {
struct AchievementSelectTab;
}

namespace orvane::lobby {

/// The journal page of the lobby: the day's quests with the week's and the events', the achievements grouped under
/// parents that expand, and the mailbox. Each tab fills one recycling list with headings and rows; the rows tell the
/// page what to redraw through the event bus.
class AchievementUi final : public LobbyPage {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/AchievementPage";
  static constexpr const char* kCategoryPath = "Prefabs/UI/Lobby/AchievementCategory";
  static constexpr const char* kItemPath = "Prefabs/UI/Lobby/AchievementItem";
  static constexpr const char* kParentPath = "Prefabs/UI/Lobby/AchievementParent";
  static constexpr const char* kChildPath = "Prefabs/UI/Lobby/AchievementChild";
  static constexpr const char* kMailPath = "Prefabs/UI/Lobby/MailItem";

  enum class TabType { Day = 0, Achievement = 1, Mail = 2, None = 100 };

  void Build(theme::Kit& ui);
  bool OnSelectTab(int32_t index) override { return OnSelectTab(static_cast<TabType>(index), false); }
  /// Answers false only for a value that is no tab.
  bool OnSelectTab(TabType tab, bool reset);
  TabType currentTab() const { return m_currentTab; }
  /// The tab whose rows the list holds and makes. It outlives the page being enabled anew, which leaves no tab chosen
  /// while the list still shows the rows it had.
  TabType rowsTab() const { return m_rowsTab; }

  /// Entries of the tabs; null past the end.
  UserGeneralQuestPtr GetUserGeneralQuest(int index) const;
  UserDailyQuestPtr GetUserDailyQuest(int index) const;

  /// Expands the parent's group, or collapses it when it is the expanded one.
  void OnExpandGeneralParent(const UserGeneralQuest& parent);
  /// Rebuilds and redraws the achievements, bringing that parent into view (0 for none).
  void UpdateScrollItems(uint32_t expandParentQuestID);
  /// Rebuilds and redraws the quests; after a claim from the top.
  void RefreshDailyQuest(bool clearQuest);
  /// Shows the mail tab with the mailbox as the account holds it, as the reply of its list does.
  void ShowMailbox();

  /// The group whose achievements are shown under their parent; 0 when none is.
  uint32_t ExpandGroupCheckId = 0;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  Node* CreateRow(int index);
  /// The word of a new season's quests, once, before the action.
  void NewSeasonStartAchievement(Action onEnd);
  void ShowUnlockedHeroes();
  void ShowAchievements();
  void UpdateQuestList();
  void OnMailList(const Response<protocol::SC_MAIL_LIST>& response);
  void ShowEmpty(std::string_view key);
  void OnSelectTabEvent(const events::AchievementSelectTab& event);

  TabType m_currentTab = TabType::None;
  TabType m_rowsTab = TabType::Day;
  Ref<ui::Label> dailyText;
  Ref<ui::RecyclingList> m_list;
  std::vector<UserGeneralQuestPtr> _userGeneralQuests;
  std::vector<UserDailyQuestPtr> _userDailyQuests;
};

}  // namespace orvane::lobby
