#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/account/events/quests.h"

namespace orvane::inline client {

/// The title or icon that was gained last.
struct NewIconTitle {
  enum class Kind : uint8_t { None, Title, Icon };

  uint32_t newIconTitleGet = 0;
  Kind IconTitle = Kind::None;
};

/// The player's quests, titles and profile icons. A quest keeps its identity from one full list to the next push.
class UserQuestList {
 public:
  std::vector<UserDailyQuestPtr> DailyQuest;
  std::vector<UserDailyQuestPtr> WeeklyQuest;
  std::vector<UserDailyQuestPtr> EventQuest;
  std::vector<UserGeneralQuestPtr> generalQuest;
  std::vector<UserGeneralQuestPtr> parentGeneralQuests;  // Also in `generalQuest`.
  std::vector<UserSpecialQuestPtr> specialQuest;
  std::vector<UserHeroPassQuestPtr> heroPassQuests;
  std::vector<UserSeasonQuestPtr> seasonQuests;
  // The next resets.
  int64_t dailyQuestTime = 0;
  int64_t weeklyQuestTime = 0;
  bool NewSeasonQuest = false;

  /// Replaces all quests, titles and icons.
  void ApplyProtocol(const protocol::SC_QUEST_LIST& reply);
  /// Updates or adds the quests of a push, and announces those that are complete.
  void ApplyAddData(const protocol::SC_QUEST_SYNC& push);
  /// Names the event behind an event quest that is held.
  void ApplyProtocol(const protocol::EVENT_QUEST& event);
  /// Highlights the groups of the new season.
  void SeasonQuestEffectActive();

  UserDailyQuestPtr FindDailyQuest(uint32_t questId) const;
  UserDailyQuestPtr FindWeeklyQuest(uint32_t questId) const;
  UserDailyQuestPtr FindEventQuest(uint32_t questId) const;
  UserGeneralQuestPtr FindGeneralQuest(uint32_t questId) const;
  UserSpecialQuestPtr FindSpecialQuest(uint32_t questId) const;
  UserHeroPassQuestPtr FindHeroPassQuest(uint32_t questId) const;
  UserSeasonQuestPtr FindSeasonQuest(uint32_t questId) const;

  void RemoveDailyQuest(uint32_t questId);
  void RemoveWeeklyQuest(uint32_t questId);
  void RemoveEventQuest(uint32_t questId);
  void RemoveGeneralQuest(uint32_t questId);
  void RemoveGeneralMainQuest(uint32_t questId);
  void RemoveSpecialQuest(uint32_t questId);
  void RemoveHeroPassQuest(uint32_t questId);
  void RemoveSeasonQuest(uint32_t questId);

  bool HasSeasonQuest() const { return !seasonQuests.empty(); }
  /// Whether a daily, weekly or event quest waits to be claimed.
  bool DailyQuestComplete() const;
  bool GeneralQuestComplete() const;
  bool HasHeroPassReward(uint32_t heroId) const;
  /// The parent at that place among the parents.
  UserGeneralQuestPtr FindGeneralTitleQuest(int32_t index) const;
  /// Whether a quest of the group that this one stands for is complete.
  bool FindGeneralChildQuestClear(uint32_t questId) const;
  /// Whether this quest or another of its group is complete.
  bool IsInCompleteGeneralQuestGroup(const UserGeneralQuest& quest) const;
  /// How far the player is in the chain of quests that leads to a reward, from 1; 0 when none of them is held.
  int32_t FindNowQuestCount(uint32_t rewardId) const;
  UserGeneralQuestPtr FindNowQuestUserData(uint32_t rewardId) const;

  // Titles and icons, highest id first.

  const std::vector<uint32_t>& FindAllTitle() const { return m_title; }
  const std::vector<uint32_t>& FindAllIcon() const { return m_icon; }
  uint32_t FindTitle(int32_t position) const;
  uint32_t FindIcon(int32_t position) const;
  /// A title or an icon was gained.
  void ApplyTitleData(uint32_t titleId);
  /// How many titles, or else icons, are new.
  int32_t TitleIconCount(bool title) const;
  /// The player has looked at the titles, or else the icons.
  void RemoveTitleData(bool title) { (title ? newTitle : newIcon).clear(); }
  void RemoveNewIconTitle() { NewIconTitleGet = {}; }

  std::vector<uint32_t> newTitle;
  std::vector<uint32_t> newIcon;
  NewIconTitle NewIconTitleGet;

 private:
  void ClearAllQuests();
  /// Updates or adds one quest; null for one that is hidden or unknown.
  std::shared_ptr<QuestParent> ApplyQuestData(const protocol::QUEST_INFO& info);
  NewIconTitle::Kind AddOwnedTitle(uint32_t titleId);

  std::vector<uint32_t> m_title;
  std::vector<uint32_t> m_icon;
};

}  // namespace orvane::inline client
