/*
 * Turns the server's quest records into client quests and orders them for lists. The base step
 * stores the count, looks up the table row and works out Progress; derived types run it first and
 * then add their own flags. The sort functions read those results, so apply records before sorting
 * them.
 */
#include "client/account/events/quests.h"

#include "client/assets/client_tables.h"
#include "core/numbers.h"

namespace orvane::inline client {

namespace {

// A quest without a table row counts as group 0 and so sorts ahead of higher groups.
uint32_t GroupOfQuest(const QuestParent& quest) { return quest.QuestList ? quest.QuestList->groupId : 0; }

/// The quest that is further along comes first, unless a heading is involved; then, and on a tie, the lower id.
bool IsListedFirst(const QuestParent& a, const QuestParent& b, bool involvesHeading) {
  // With quest 3 at 0.2, heading 5 and quest 9 at 0.8, 3 precedes 5 and 5 precedes 9 by id, yet 9
  // precedes 3 by progress.
  if (!involvesHeading && a.Progress != b.Progress) return a.Progress > b.Progress;
  return a.QuestID < b.QuestID;
}

}  // namespace

void QuestParent::ApplyProtocol(const protocol::QUEST_INFO& info) {
  // The count must be stored first, because SetQuest derives Progress from it.
  GoalStatus = info.goalState;
  SetQuest(info.questId);
}

void QuestParent::SetQuest(uint32_t questId) {
  QuestID = questId;
  QuestList = Tables().questinfoTable().FindQuestInfo(questId);
  if (!QuestList) return;
  // A count of 3 towards a goal of 4 gives 0.75, and 6 is clamped to exactly 1, the value
  // IsComplete compares with.
  Progress =
      GoalStatus <= 0 ? 0 : Clamp(static_cast<float>(GoalStatus) / static_cast<float>(QuestList->lastGoal), 0, 1);
}

bool QuestParent::CompletesGroup() const {
  return QuestList && QuestList->checkCode == tables::QuestInfoTable::CheckCode::CompleteGroup;
}

void UserDailyQuest::ApplyProtocol(const protocol::EVENT_QUEST& event) {
  EventTitle = event.eventTitle;
  EventCode = event.eventCode;
  EndTime = event.endTime;
  // GoalStatus is not touched here, so Progress comes from the count already held, which is 0 in a
  // new record.
  SetQuest(event.questId);
}

void UserGeneralQuest::ApplyProtocol(const protocol::QUEST_INFO& info) {
  QuestParent::ApplyProtocol(info);
  IsParent = CompletesGroup();
  if (QuestList && QuestList->activeCode == tables::QuestInfoTable::ActiveCode::SeasonStartup) {
    GroupCategory = tables::QuestInfoTable::GroupCategory::Season;
  }
}

void UserSpecialQuest::ApplyProtocol(const protocol::QUEST_INFO& info, bool category) {
  QuestParent::ApplyProtocol(info);
  IsCategory = category;
}

void UserHeroPassQuest::ApplyProtocol(const protocol::QUEST_INFO& info) {
  QuestParent::ApplyProtocol(info);
  IsRewarded = info.isRewarded;
  IsBonusRewared = info.isBonusRewared;
}

void UserHeroPassQuest::ApplyProtocol(const protocol::SC_QUEST_CLEAR& reply) {
  IsRewarded = reply.isRewarded;
  IsBonusRewared = reply.isBonusRewared;
}

void UserSeasonQuest::ApplyProtocol(const protocol::QUEST_INFO& info) {
  QuestParent::ApplyProtocol(info);
  IsActive = info.isActive;
  IsRewarded = info.isRewarded;
}

bool SortNormalQuestSort(const UserDailyQuestPtr& a, const UserDailyQuestPtr& b) {
  return IsListedFirst(*a, *b, false);
}

bool SortEventQuestSort(const UserDailyQuestPtr& a, const UserDailyQuestPtr& b) {
  if (GroupOfQuest(*a) != GroupOfQuest(*b)) return GroupOfQuest(*a) < GroupOfQuest(*b);
  return IsListedFirst(*a, *b, a->Category || b->Category);
}

bool SortGeneralQuest(const UserGeneralQuestPtr& a, const UserGeneralQuestPtr& b) {
  return IsListedFirst(*a, *b, a->IsParent || b->IsParent);
}

bool SortSpecialQuest(const UserSpecialQuestPtr& a, const UserSpecialQuestPtr& b) {
  if (GroupOfQuest(*a) != GroupOfQuest(*b)) return GroupOfQuest(*a) < GroupOfQuest(*b);
  // Headings are recognised by the table's check code here, not by IsCategory.
  return IsListedFirst(*a, *b, a->CompletesGroup() || b->CompletesGroup());
}

}  // namespace orvane::inline client
