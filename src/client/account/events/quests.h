#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "protocol/records/events.h"
#include "protocol/records/quests.h"
#include "tables/lobby/quest_info_table.h"

namespace orvane::inline client {

/// What all quests share. The server counts; the client only turns the count into a fraction.
struct QuestParent {
  uint32_t QuestID = 0;
  int32_t GoalStatus = 0;
  const tables::QuestList* QuestList = nullptr;
  float Progress = 0;

  virtual ~QuestParent() = default;
  virtual void ApplyProtocol(const protocol::QUEST_INFO& info);
  bool IsComplete() const { return Progress == 1; }
  /// Whether it stands for a whole group of quests.
  bool CompletesGroup() const;

 protected:
  void SetQuest(uint32_t questId);
};

/// A daily, weekly or event quest.
struct UserDailyQuest : QuestParent {
  std::string EventTitle;
  uint64_t EventCode = 0;
  int64_t EndTime = 0;
  bool Category = false;  // A heading of the quest screen.

  using QuestParent::ApplyProtocol;
  void ApplyProtocol(const protocol::EVENT_QUEST& event);
};

/// An achievement.
struct UserGeneralQuest : QuestParent {
  tables::QuestInfoTable::GroupCategory GroupCategory{};
  bool IsParent = false;
  bool SeasonQuestEffect = false;

  void ApplyProtocol(const protocol::QUEST_INFO& info) override;
};

/// A special quest.
struct UserSpecialQuest : QuestParent {
  bool IsCategory = false;

  void ApplyProtocol(const protocol::QUEST_INFO& info) override { ApplyProtocol(info, false); }
  void ApplyProtocol(const protocol::QUEST_INFO& info, bool category);
};

/// A step of a hero's pass, with a free reward and a bonus.
struct UserHeroPassQuest : QuestParent {
  bool IsRewarded = false;
  bool IsBonusRewared = false;

  void ApplyProtocol(const protocol::QUEST_INFO& info) override;
  void ApplyProtocol(const protocol::SC_QUEST_CLEAR& reply);
};

/// A quest of the season.
struct UserSeasonQuest : QuestParent {
  bool IsActive = false;
  bool IsRewarded = false;

  void ApplyProtocol(const protocol::QUEST_INFO& info) override;
  void ApplyProtocol(const protocol::SC_QUEST_CLEAR& reply) { IsRewarded = reply.isRewarded; }
};

using UserDailyQuestPtr = std::shared_ptr<UserDailyQuest>;
using UserGeneralQuestPtr = std::shared_ptr<UserGeneralQuest>;
using UserSpecialQuestPtr = std::shared_ptr<UserSpecialQuest>;
using UserHeroPassQuestPtr = std::shared_ptr<UserHeroPassQuest>;
using UserSeasonQuestPtr = std::shared_ptr<UserSeasonQuest>;

// Whether `a` is listed before `b`. Around headings these contradict themselves, so use them only with `StableSort`.
bool SortNormalQuestSort(const UserDailyQuestPtr& a, const UserDailyQuestPtr& b);
bool SortEventQuestSort(const UserDailyQuestPtr& a, const UserDailyQuestPtr& b);
bool SortGeneralQuest(const UserGeneralQuestPtr& a, const UserGeneralQuestPtr& b);
bool SortSpecialQuest(const UserSpecialQuestPtr& a, const UserSpecialQuestPtr& b);

}  // namespace orvane::inline client
