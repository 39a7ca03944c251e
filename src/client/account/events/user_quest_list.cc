/*
 * Sorts the player's quests into one list per kind by their table row and answers questions about
 * them. A full reply clears the lists and fills them again; a push runs through the same
 * ApplyQuestData, which updates a held quest in place or adds it, and then queues notices for
 * complete ones. General quests form groups in which a parent's checkId equals the groupId of its
 * children, and the group queries rest on that. Owned titles and icons are kept apart from those
 * gained since the player last looked, which have their own lists.
 */
#include "client/account/events/user_quest_list.h"

#include "client/account/reply_lists.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/notices.h"
#include "tables/lobby/hero_pass_table.h"
#include "tables/lobby/player_info_table.h"

namespace orvane::inline client {

namespace {

template <class Quest>
std::shared_ptr<Quest> FindQuestIn(const std::vector<std::shared_ptr<Quest>>& quests, uint32_t questId) {
  return FindRecord(quests, &QuestParent::QuestID, questId);
}

void RemoveQuestFrom(auto& quests, uint32_t questId) { RemoveFirst(quests, FindQuestIn(quests, questId)); }

template <class Quest>
std::shared_ptr<Quest> PutQuest(std::vector<std::shared_ptr<Quest>>& quests, const protocol::QUEST_INFO& info) {
  std::shared_ptr<Quest> quest = FindQuestIn(quests, info.questId);
  // The object is created only for a new id. Updating in place keeps other holders current, such
  // as parentGeneralQuests, which shares its objects with generalQuest.
  if (!quest) quest = quests.emplace_back(std::make_shared<Quest>());
  quest->ApplyProtocol(info);
  return quest;
}

bool AnyQuestComplete(const auto& quests) { return std::ranges::any_of(quests, &QuestParent::IsComplete); }

/// A parent names its group by what it checks, a child by what it belongs to.
uint32_t GroupKeyOf(const UserGeneralQuest& quest) {
  // With a checkId of 7 a parent gets key 7, the same as a child whose groupId is 7. A quest
  // without a table row gets 0.
  if (!quest.QuestList) return 0;
  return quest.IsParent ? quest.QuestList->checkId : quest.QuestList->groupId;
}

}  // namespace

void UserQuestList::ApplyProtocol(const protocol::SC_QUEST_LIST& reply) {
  // Quests that the reply no longer names would survive otherwise, as ApplyQuestData only adds and
  // updates.
  ClearAllQuests();
  dailyQuestTime = reply.dailyResetTime;
  weeklyQuestTime = reply.weeklyResetTime;
  ServerTimeRefresh(reply.serverTime);
  for (const protocol::QUEST_INFO& info : reply.questList) ApplyQuestData(info);
  // These go in without being marked as new, unlike those that come through ApplyTitleData.
  for (const int32_t titleId : Counted(reply.titleList, reply.titleCount)) AddOwnedTitle(titleId);
}

// newTitle, newIcon and NewIconTitleGet are left alone, so a full list does not wipe what the
// player has yet to look at.
void UserQuestList::ClearAllQuests() {
  DailyQuest.clear();
  WeeklyQuest.clear();
  EventQuest.clear();
  generalQuest.clear();
  parentGeneralQuests.clear();
  specialQuest.clear();
  heroPassQuests.clear();
  seasonQuests.clear();
  m_title.clear();
  m_icon.clear();
}

std::shared_ptr<QuestParent> UserQuestList::ApplyQuestData(const protocol::QUEST_INFO& info) {
  using Type = tables::QuestInfoTable::QuestType;
  const tables::QuestList* row = Tables().questinfoTable().FindQuestInfo(info.questId);
  // An id without a table row is treated like a hidden quest and is not stored.
  switch (row ? row->questType : Type::Hidden) {
    case Type::General: {
      // Must be asked before PutQuest, which makes the id known. It keeps a repeated update from
      // entering the parent a second time.
      const bool isNew = !FindGeneralQuest(info.questId);
      const UserGeneralQuestPtr quest = PutQuest(generalQuest, info);
      if (isNew && quest->IsParent) parentGeneralQuests.push_back(quest);
      return quest;
    }
    case Type::Daily: return PutQuest(DailyQuest, info);
    case Type::Weekly: return PutQuest(WeeklyQuest, info);
    case Type::Event: return PutQuest(EventQuest, info);
    case Type::Season: return PutQuest(seasonQuests, info);
    case Type::Special: return PutQuest(specialQuest, info);
    case Type::HeroPass: return PutQuest(heroPassQuests, info);
    default: return nullptr;
  }
}

void UserQuestList::ApplyAddData(const protocol::SC_QUEST_SYNC& push) {
  NoticeManager& notices = NoticeManager::Instance();
  // Read once for the whole push. While it holds, quests are still updated but their completion is
  // not queued here.
  const bool isWaitingForMatch = notices.MatchWait() == 1;
  for (const protocol::QUEST_INFO& info : push.questList) {
    const std::shared_ptr<QuestParent> quest = ApplyQuestData(info);
    if (quest && quest->IsComplete() && !isWaitingForMatch)
      notices.NoticeQueue.push_back({NoticeType::Quest, info.questId});
  }
  if (!notices.NoticeQueue.empty()) notices.NoticeShow();
}

void UserQuestList::ApplyProtocol(const protocol::EVENT_QUEST& event) {
  // Dropped when the quest is not held, so the quest list has to be applied first.
  if (const UserDailyQuestPtr quest = FindEventQuest(event.questId)) quest->ApplyProtocol(event);
}

void UserQuestList::SeasonQuestEffectActive() {
  // Cleared first, so that it ends up true only if at least one parent of the season category is
  // held.
  NewSeasonQuest = false;
  for (const UserGeneralQuestPtr& quest : generalQuest) {
    if (!quest->IsParent || quest->GroupCategory != tables::QuestInfoTable::GroupCategory::Season) continue;
    quest->SeasonQuestEffect = NewSeasonQuest = true;
  }
}

UserDailyQuestPtr UserQuestList::FindDailyQuest(uint32_t questId) const { return FindQuestIn(DailyQuest, questId); }

UserDailyQuestPtr UserQuestList::FindWeeklyQuest(uint32_t questId) const { return FindQuestIn(WeeklyQuest, questId); }

UserDailyQuestPtr UserQuestList::FindEventQuest(uint32_t questId) const { return FindQuestIn(EventQuest, questId); }

UserGeneralQuestPtr UserQuestList::FindGeneralQuest(uint32_t questId) const {
  return FindQuestIn(generalQuest, questId);
}

UserSpecialQuestPtr UserQuestList::FindSpecialQuest(uint32_t questId) const {
  return FindQuestIn(specialQuest, questId);
}

UserHeroPassQuestPtr UserQuestList::FindHeroPassQuest(uint32_t questId) const {
  return FindQuestIn(heroPassQuests, questId);
}

UserSeasonQuestPtr UserQuestList::FindSeasonQuest(uint32_t questId) const { return FindQuestIn(seasonQuests, questId); }

void UserQuestList::RemoveDailyQuest(uint32_t questId) { RemoveQuestFrom(DailyQuest, questId); }
void UserQuestList::RemoveWeeklyQuest(uint32_t questId) { RemoveQuestFrom(WeeklyQuest, questId); }
void UserQuestList::RemoveEventQuest(uint32_t questId) { RemoveQuestFrom(EventQuest, questId); }
void UserQuestList::RemoveGeneralQuest(uint32_t questId) { RemoveQuestFrom(generalQuest, questId); }
// Parents are in two lists: RemoveGeneralQuest takes one out of generalQuest alone, and this call
// takes it out of the other.
void UserQuestList::RemoveGeneralMainQuest(uint32_t questId) { RemoveQuestFrom(parentGeneralQuests, questId); }
void UserQuestList::RemoveSpecialQuest(uint32_t questId) { RemoveQuestFrom(specialQuest, questId); }
void UserQuestList::RemoveHeroPassQuest(uint32_t questId) { RemoveQuestFrom(heroPassQuests, questId); }
void UserQuestList::RemoveSeasonQuest(uint32_t questId) { RemoveQuestFrom(seasonQuests, questId); }

bool UserQuestList::DailyQuestComplete() const {
  return AnyQuestComplete(DailyQuest) || AnyQuestComplete(WeeklyQuest) || AnyQuestComplete(EventQuest);
}

bool UserQuestList::GeneralQuestComplete() const { return AnyQuestComplete(generalQuest); }

bool UserQuestList::HasHeroPassReward(uint32_t heroId) const {
  const tables::Rows<tables::PremiumPassList> steps = Tables().heroPassTable().GetPremiumPassLists(heroId);
  // A complete step can pay twice, once for its quest and once as a bonus while its buff is held.
  // The last step has no bonus, so it stops counting when its reward is taken, whereas an earlier
  // step with the buff counts until the bonus is taken too.
  return std::ranges::any_of(steps, [&](const tables::PremiumPassList* step) {
    const UserHeroPassQuestPtr quest = FindHeroPassQuest(step->clearQuest);
    if (!quest || !quest->IsComplete()) return false;
    const bool hasBonus = step != steps.back() && UserData().userEvent.FindBuffList(step->buffId);
    return !quest->IsRewarded || (hasBonus && !quest->IsBonusRewared);
  });
}

UserGeneralQuestPtr UserQuestList::FindGeneralTitleQuest(int32_t index) const {
  return ValueAt(Filter(generalQuest, [](const auto& quest) { return quest->IsParent; }), index);
}

bool UserQuestList::FindGeneralChildQuestClear(uint32_t questId) const {
  // The parent is looked up in the table, so it does not need to be held itself.
  const tables::QuestList* parent = Tables().questinfoTable().FindQuestInfo(questId);
  return parent && std::ranges::any_of(generalQuest, [&](const UserGeneralQuestPtr& quest) {
           return quest->IsComplete() && quest->QuestList->groupId == parent->checkId;
         });
}

bool UserQuestList::IsInCompleteGeneralQuestGroup(const UserGeneralQuest& quest) const {
  return quest.IsComplete() || std::ranges::any_of(generalQuest, [&](const UserGeneralQuestPtr& other) {
           return other->IsComplete() && GroupKeyOf(*other) == GroupKeyOf(quest);
         });
}

int32_t UserQuestList::FindNowQuestCount(uint32_t rewardId) const {
  tables::Rows<tables::QuestList> chain = Tables().questinfoTable().FindQuestList(rewardId);
  // The position counts by ascending id: if the chain is 101, 102, 103 and 102 is the first one
  // held, the answer is 2.
  StableSortBy(chain, &tables::QuestList::questId);
  for (int32_t i = 0; i < Count(chain); ++i) {
    if (FindGeneralQuest(chain[i]->questId)) return i + 1;
  }
  return 0;
}

UserGeneralQuestPtr UserQuestList::FindNowQuestUserData(uint32_t rewardId) const {
  // Rows are taken in table order, not sorted by id as in FindNowQuestCount.
  for (const tables::QuestList* row : Tables().questinfoTable().FindQuestList(rewardId)) {
    if (UserGeneralQuestPtr quest = FindGeneralQuest(row->questId)) return quest;
  }
  return nullptr;
}

uint32_t UserQuestList::FindTitle(int32_t position) const { return ValueAt(m_title, position); }

uint32_t UserQuestList::FindIcon(int32_t position) const { return ValueAt(m_icon, position); }

int32_t UserQuestList::TitleIconCount(bool title) const { return Count(title ? newTitle : newIcon); }

NewIconTitle::Kind UserQuestList::AddOwnedTitle(uint32_t titleId) {
  const tables::PlayerTitle* row = Tables().playerInfoTable().FindTitleCode(titleId);
  if (!row) return NewIconTitle::Kind::None;
  const bool isTitle = row->type == tables::PlayerTitle::kTitleType;
  std::vector<uint32_t>& owned = isTitle ? m_title : m_icon;
  // Keeps the highest id first and leaves out duplicates: 20 goes between 30 and 10. The kind is
  // returned for an id that was already owned too.
  if (!Contains(owned, titleId)) owned.insert(std::ranges::upper_bound(owned, titleId, std::greater()), titleId);
  return isTitle ? NewIconTitle::Kind::Title : NewIconTitle::Kind::Icon;
}

void UserQuestList::ApplyTitleData(uint32_t titleId) {
  const NewIconTitle::Kind kind = AddOwnedTitle(titleId);
  if (kind == NewIconTitle::Kind::None) return;
  (kind == NewIconTitle::Kind::Title ? newTitle : newIcon).push_back(titleId);
  NewIconTitleGet = {titleId, kind};
}

}  // namespace orvane::inline client
