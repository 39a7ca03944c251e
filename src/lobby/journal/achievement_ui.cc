/*
 * Fills one recycling list with the rows of whichever journal tab is open: quests, achievements or
 * mail. Selecting a tab records it at once, but its rows are put in later, after any dialogs or
 * the server's mail reply, so the steps that may run late check that the tab is still the current
 * one. The entry vectors are rebuilt from the account's quest data before a redraw, and CreateRow
 * reads them to choose a template for an index. Claims and tab requests from elsewhere arrive as
 * events while the page is enabled.
 */
#include "lobby/journal/achievement_ui.h"

#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/sound_manager.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "core/lists.h"
#include "engine/scene/template.h"
#include "lobby/journal/journal_events.h"
#include "lobby/journal/season_quest_dialog.h"
#include "lobby/rewards/notice_dialogs.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/top_bar.h"

namespace orvane::lobby {
namespace {

using QuestType = tables::QuestInfoTable::QuestType;

constexpr float kTopInset = TopBar::kHeight + 110;
constexpr float kListWidth = 1500;

// A heading stands for the quests that follow it; it is made from the first of them.
UserDailyQuestPtr HeadingFor(const UserDailyQuest& quest) {
  // A separate object is made so that the Category mark never lands on the account's own quest,
  // which would then be drawn as a heading.
  auto heading = std::make_shared<UserDailyQuest>();
  heading->ApplyProtocol(protocol::QUEST_INFO{quest.QuestID, 0, true});
  heading->Category = true;
  return heading;
}

void AppendSorted(std::vector<UserDailyQuestPtr>& entries, std::vector<UserDailyQuestPtr> quests) {
  // A group without quests gets no heading. The vector is taken by value, so sorting it leaves the
  // account's order alone, and the heading must be made after the sort to stand for the quest that
  // ends up first.
  if (quests.empty()) return;
  StableSort(quests, SortNormalQuestSort);
  entries.push_back(HeadingFor(*quests.front()));
  entries.insert(entries.end(), quests.begin(), quests.end());
}

}  // namespace

void AchievementUi::Build(theme::Kit& ui) {
  ui.Root().Name("AchievementPage").Fill();
  ui.Stack().Fill({theme::kMargin, kTopInset, theme::kMargin, 0}).Holds([&] {
    m_list = ui.Rows().Name("JournalList").MaxWidth(kListWidth).Fill();
    m_list->gap = {0, 12};
    dailyText = ui.Label(theme::Colored(theme::kHeading, theme::kMutedColor)).Name("JournalEmpty").Hidden();
  });
  m_list->getCell = {this, &AchievementUi::CreateRow};
}

void AchievementUi::OnEnabled() {
  // With no tab chosen, the next selection loads its data even if it is the tab that was open
  // before, and redraw events that come earlier are ignored.
  m_currentTab = TabType::None;
  if (Lobby* lobby = Lobby::Current()) lobby->NoticeUIInit();
  EventAggregator::Subscribe<events::AchievementChildClear>(this, [this](const auto&) { UpdateScrollItems(0); });
  EventAggregator::Subscribe<events::AchievementQuestRefresh>(this, [this](const auto&) { RefreshDailyQuest(true); });
  EventAggregator::Subscribe(this, &AchievementUi::OnSelectTabEvent);
}

void AchievementUi::OnDisabled() {
  EventAggregator::Unsubscribe<events::AchievementChildClear>(this);
  EventAggregator::Unsubscribe<events::AchievementQuestRefresh>(this);
  EventAggregator::Unsubscribe<events::AchievementSelectTab>(this);
}

void AchievementUi::OnSelectTabEvent(const events::AchievementSelectTab& event) {
  // The reset flag makes the tab load again even when it is already the current one.
  OnSelectTab(static_cast<TabType>(event.tabType), true);
}

bool AchievementUi::OnSelectTab(TabType tab, bool reset) {
  // Choosing the open tab again counts as success but reloads nothing. A value that is no tab,
  // None included, is turned away below before any state changes.
  if (!reset && tab == m_currentTab) return true;
  switch (tab) {
    case TabType::Day:
    case TabType::Achievement:
    case TabType::Mail: break;
    default: return false;
  }
  m_currentTab = tab;
  // Undoes what ShowEmpty did for the previous tab.
  m_list->SetEnabled(true);
  dailyText->SetActive(false);
  switch (tab) {
    case TabType::Mail:
      Loading::Instance().Show(LoadingType::Data);
      GameServer().RequestMailList({this, &AchievementUi::OnMailList});
      break;
    case TabType::Achievement: NewSeasonStartAchievement({this, &AchievementUi::ShowUnlockedHeroes}); break;
    default: RefreshDailyQuest(false); break;
  }
  return true;
}

void AchievementUi::NewSeasonStartAchievement(Action onEnd) {
  // The action runs at once when there is no new season; otherwise the dialog receives it, so the
  // heroes and achievements wait for it.
  if (!UserData().questListData.NewSeasonQuest) return onEnd();
  NewSeasonQuestDialog::DoModal(std::move(onEnd));
}

// The heroes that were unlocked are announced one after another before the achievements.
void AchievementUi::ShowUnlockedHeroes() {
  std::deque<uint32_t>& unlocked = MyCollection().UnlockCharIDList;
  if (unlocked.empty()) return ShowAchievements();
  const uint32_t heroId = unlocked.front();
  // The hero is removed before its dialog opens, because the dialog calls this method again and
  // would otherwise announce the same one. With two heroes waiting, the third call finds the queue
  // empty and shows the achievements.
  unlocked.pop_front();
  UnlockAchievementDialog::DoModal(heroId, {this, &AchievementUi::ShowUnlockedHeroes});
}

void AchievementUi::ShowAchievements() {
  // The dialogs may have kept this waiting while another tab was chosen, whose rows must not be
  // overwritten.
  if (m_currentTab != TabType::Achievement) return;
  m_rowsTab = TabType::Achievement;
  m_list->Clear();
  // Each opening of the tab starts with all groups collapsed. This has to come before the update,
  // which reads the id to choose the children.
  ExpandGroupCheckId = 0;
  UpdateScrollItems(0);
}

Node* AchievementUi::CreateRow(int index) {
  const auto take = [this](const char* path) { return m_list->TakeCell(FindTemplate(path)); };
  // Goes by the tab whose rows are in the list, not the selected one, since the list may still
  // need old rows while the new tab is loading.
  switch (m_rowsTab) {
    case TabType::Day: {
      const UserDailyQuestPtr entry = GetUserDailyQuest(index);
      return take(entry && entry->Category ? kCategoryPath : kItemPath);
    }
    case TabType::Achievement: {
      // Row 0 is the heading and has no entry, so row 1 shows entry 0. The day tab needs no such
      // shift, as its headings are entries themselves.
      if (index == 0) return take(kCategoryPath);
      const UserGeneralQuestPtr entry = GetUserGeneralQuest(index - 1);
      return take(entry && entry->IsParent ? kParentPath : kChildPath);
    }
    default: return take(index == 0 ? kCategoryPath : kMailPath);
  }
}

UserGeneralQuestPtr AchievementUi::GetUserGeneralQuest(int index) const {
  const auto at = static_cast<size_t>(index);
  return index >= 0 && at < _userGeneralQuests.size() ? _userGeneralQuests[at] : nullptr;
}

UserDailyQuestPtr AchievementUi::GetUserDailyQuest(int index) const {
  const auto at = static_cast<size_t>(index);
  return index >= 0 && at < _userDailyQuests.size() ? _userDailyQuests[at] : nullptr;
}

void AchievementUi::UpdateQuestList() {
  const UserQuestList& quests = UserData().questListData;
  _userGeneralQuests = quests.parentGeneralQuests;
  if (ExpandGroupCheckId != 0) {
    for (const UserGeneralQuestPtr& quest : quests.generalQuest) {
      // A parent's checkId is matched with the groupId of its children; the two fields link the
      // group.
      if (!quest->IsParent && quest->QuestList && quest->QuestList->groupId == ExpandGroupCheckId) {
        _userGeneralQuests.push_back(quest);
      }
    }
  }
  // Children were appended after all the parents, so it is this sort that decides where they stand
  // among them.
  StableSort(_userGeneralQuests, SortGeneralQuest);
}

void AchievementUi::UpdateScrollItems(uint32_t expandParentQuestID) {
  if (m_currentTab != TabType::Achievement) return;
  UpdateQuestList();
  m_list->SetCount(static_cast<int>(_userGeneralQuests.size()) + 1);
  if (expandParentQuestID != 0) {
    int first = m_list->firstIndex();
    for (size_t i = 0; i < _userGeneralQuests.size(); ++i) {
      // The extra one skips the heading: a parent at entry 4 is brought to row 5. If the parent
      // isn't found, the scroll position stays as it was.
      if (_userGeneralQuests[i]->QuestID == expandParentQuestID) first = static_cast<int>(i) + 1;
    }
    m_list->Refill(first);
    return;
  }
  m_list->Refill(m_list->firstIndex());
  if (_userGeneralQuests.empty()) ShowEmpty("MsgAchieveQuestComplete");
}

void AchievementUi::OnExpandGeneralParent(const UserGeneralQuest& parent) {
  if (!parent.QuestList) return;
  // Only one group is open at a time, so opening another replaces the id and thereby collapses the
  // first. Collapsing passes 0 to keep the scroll position.
  if (parent.QuestList->checkId == ExpandGroupCheckId) {
    ExpandGroupCheckId = 0;
    PlaySFX("CardSelect");
    return UpdateScrollItems(0);
  }
  ExpandGroupCheckId = parent.QuestList->checkId;
  PlaySFX("CardSlide");
  UpdateScrollItems(parent.QuestID);
}

void AchievementUi::RefreshDailyQuest(bool clearQuest) {
  if (m_currentTab != TabType::Day) return;
  m_rowsTab = TabType::Day;
  const UserQuestList& quests = UserData().questListData;
  _userDailyQuests.clear();

  std::vector<UserDailyQuestPtr> events = quests.EventQuest;
  StableSort(events, SortEventQuestSort);
  uint32_t lastGroup = 0;
  bool hasGroup = false;
  for (const UserDailyQuestPtr& quest : events) {
    const uint32_t group = quest->QuestList ? quest->QuestList->groupId : 0;
    // A heading goes in wherever the group changes, so groups 7, 7, 9 give five rows. The flag is
    // needed because a first quest without table data has group 0, which equals the starting value
    // of lastGroup.
    if (!hasGroup || group != lastGroup) _userDailyQuests.push_back(HeadingFor(*quest));
    lastGroup = group;
    hasGroup = true;
    _userDailyQuests.push_back(quest);
  }
  AppendSorted(_userDailyQuests, quests.DailyQuest);
  AppendSorted(_userDailyQuests, quests.WeeklyQuest);

  m_list->SetCount(static_cast<int>(_userDailyQuests.size()));
  // After a claim the list keeps its scroll position; otherwise it is cleared first, as it may
  // still hold another tab's rows, and filled from its default start.
  if (clearQuest && !_userDailyQuests.empty()) {
    m_list->Refill(m_list->firstIndex());
  } else {
    m_list->Clear();
    m_list->SetCount(static_cast<int>(_userDailyQuests.size()));
    m_list->Refill();
  }
  if (_userDailyQuests.empty()) ShowEmpty("MsgDailyQuestComplete");
}

void AchievementUi::OnMailList(const Response<protocol::SC_MAIL_LIST>& response) {
  // The loading screen goes away before the result is checked, so a failed request doesn't leave
  // it up. A good reply is stored even if the player has moved to another tab.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  UserData().ApplyProtocol(response.reply);
  if (m_currentTab == TabType::Mail) ShowMailbox();
}

void AchievementUi::ShowMailbox() {
  m_currentTab = m_rowsTab = TabType::Mail;
  m_list->Clear();
  const auto count = static_cast<int>(UserData().mailListData.mailList.size());
  // One row more than the mails, for the heading: three mails make four rows.
  m_list->SetCount(count + 1);
  m_list->Refill();
  if (count == 0) ShowEmpty("MsgMailNone");
}

void AchievementUi::ShowEmpty(std::string_view key) {
  m_list->SetEnabled(false);
  dailyText->SetText(Etc(key));
  dailyText->SetActive(true);
}

}  // namespace orvane::lobby
