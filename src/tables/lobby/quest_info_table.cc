/*
 * Finds quests by id, reward or group, and decides which hero missions a match event counts for.
 * Initialize must run once the rows are filled, because mission matching reads the parsed id list
 * and not the sheet's text. The skill and status-effect checks build an event and a rule
 * predicate, CheckHeroQuests filters the mission rows by both, and the singular forms take the
 * first entry. Chains of quests come from one helper that starts either at a quest id or at a
 * reward.
 */
#include "tables/lobby/quest_info_table.h"

#include "core/lists.h"
#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {
namespace {

using SpecialRule = QuestInfoTable::MissionSpecialCheckRule;

// Rules that don't concern a skill fail here, NoCountOnAddStatusEffectTurn among them. None would
// fail too, but CheckHeroQuests accepts it before it asks the predicate.
bool SkillPassesRule(const SkillQuestFacts& skill, SpecialRule rule) {
  switch (rule) {
    case SpecialRule::SkillActivateOnly: return skill.activated;
    case SpecialRule::SkillApplyOnly: return skill.applied;
    case SpecialRule::SkillAttackOnly: return skill.attacked;
    case SpecialRule::SkillInstallBlockStuffOnly: return skill.installedBlockStuff;
    case SpecialRule::DeadFromSkillOnly: return skill.isDeadThisTime;
    case SpecialRule::MarkedAppliedSkillOnly: return skill.isQuestMarked;
    default: return false;
  }
}

// Ownership is compared for equality, so a mission with ownerIsMe false counts only events with me
// false, not events of both sides.
bool CheckHeroQuestOne(const HeroMissionCode& mission, const HeroQuestEvent& event) {
  return mission.charId == event.heroId && mission.heroCheckCode == event.code && mission.ownerIsMe == event.me &&
         mission.heroCheckTiming == event.timing && mission.ContainsCheckID(event.checkId, event.subId);
}

}  // namespace

bool HeroMissionCode::ContainsCheckID(uint32_t id, uint32_t subId) const {
  // Only the exact list {0} is a wildcard, and it returns before skillSubID is looked at. In {0,
  // 12} the 0 is an ordinary id, and an empty list matches nothing.
  if (heroCheckIDList == std::vector<uint32_t>{0}) return true;
  return Contains(heroCheckIDList, id) && (skillSubID == 0 || skillSubID == subId);
}

void QuestInfoTable::ListSheets(SheetList& sheets) {
  sheets.Add("QuestList", records_QuestList);
  sheets.Add("EventQuestCategory", records_EventQuestCategory);
  sheets.Add("HeroMissionCode", records_HeroMissionCode);
  sheets.Add("TutorialData", records_TutorialData);
  sheets.Add("SpecialQuest", records_SpecialQuest);
}

void QuestInfoTable::Initialize() {
  for (HeroMissionCode& mission : records_HeroMissionCode)
    mission.heroCheckIDList = ParseLeadingList<uint32_t>(mission.heroCheckIds);
}

const QuestList* QuestInfoTable::FindQuestInfo(uint32_t questId) const { return records_QuestList.Find(questId); }

const QuestList* QuestInfoTable::FindQuestRewardItem(uint32_t rewardId) const {
  return FindRow(records_QuestList, &QuestList::rewardItem, rewardId);
}

Rows<QuestList> QuestInfoTable::ChainFrom(const QuestList* first) const {
  Rows<QuestList> chain;
  // The walk ends at an activeValue that is no quest's id, or at a quest already in the chain.
  // Without the second test a loop would never end: 10 to 11 to 12 and back to 10 yields 10, 11,
  // 12. The activeCode isn't consulted.
  for (const QuestList* quest = first; quest && !Contains(chain, quest); quest = FindQuestInfo(quest->activeValue))
    chain.push_back(quest);
  return chain;
}

// The quest itself counts, so one without a successor gives 1 and an unknown id gives 0.
int32_t QuestInfoTable::FindQuestCount(uint32_t questId) const { return Count(ChainFrom(FindQuestInfo(questId))); }

Rows<QuestList> QuestInfoTable::FindQuestList(uint32_t rewardId) const {
  return ChainFrom(FindQuestRewardItem(rewardId));
}

Rows<QuestList> QuestInfoTable::GetQuestListsByGroupID(uint32_t groupId) const {
  return RowsWith(records_QuestList, &QuestList::groupId, groupId);
}

Rows<QuestList> QuestInfoTable::FindSpecialQuest() const {
  return RowsIf(records_QuestList, [](const QuestList& quest) {
    return quest.questType == QuestType::Special && quest.activeCode != ActiveCode::None;
  });
}

const SpecialQuest* QuestInfoTable::FindSpecialQuestText(uint32_t questId) const {
  return FindRow(records_SpecialQuest, &SpecialQuest::questId, questId);
}

const EventQuestCategory* QuestInfoTable::FindEventQuestCategory(uint32_t groupId) const {
  return FindRow(records_EventQuestCategory, &EventQuestCategory::groupId, groupId);
}

const HeroMissionCode* QuestInfoTable::FindHeroQuestByMissionID(uint32_t missionID) const {
  return FindRow(records_HeroMissionCode, &HeroMissionCode::missionID, missionID);
}

Rows<HeroMissionCode> QuestInfoTable::FindHeroQuestListByCharId(uint32_t heroId) const {
  return RowsWith(records_HeroMissionCode, &HeroMissionCode::charId, heroId);
}

Rows<HeroMissionCode> QuestInfoTable::CheckHeroQuests(const HeroQuestEvent& event,
                                                      const RowTest<HeroMissionCode>& passesRule) const {
  return RowsIf(records_HeroMissionCode, [&](const HeroMissionCode& mission) {
    // Missions without a special rule pass on the event alone. With an empty predicate those with
    // a special rule pass as well, so a caller that cares about the rules has to supply one.
    return CheckHeroQuestOne(mission, event) &&
           (mission.specialCheckRule == SpecialRule::None || !passesRule || passesRule(mission));
  });
}

const HeroMissionCode* QuestInfoTable::CheckHeroQuest(const HeroQuestEvent& event,
                                                      const RowTest<HeroMissionCode>& passesRule) const {
  return ValueAt(CheckHeroQuests(event, passesRule), 0);
}

Rows<HeroMissionCode> QuestInfoTable::CheckHeroQuestSkills(uint32_t heroId, bool me, HeroCheckTiming timing,
                                                           const SkillQuestFacts& skill) const {
  return CheckHeroQuests(
      {heroId, HeroCheckCode::Skill, me, timing, skill.skillID, skill.subID},
      [&](const HeroMissionCode& mission) { return SkillPassesRule(skill, mission.specialCheckRule); });
}

const HeroMissionCode* QuestInfoTable::CheckHeroQuestSkill(uint32_t heroId, bool me, HeroCheckTiming timing,
                                                           const SkillQuestFacts& skill) const {
  return ValueAt(CheckHeroQuestSkills(heroId, me, timing, skill), 0);
}

const HeroMissionCode* QuestInfoTable::CheckHeroQuestStatusEffect(uint32_t heroId, bool me, HeroCheckTiming timing,
                                                                  uint32_t statusEffectID,
                                                                  bool addedInEarlierStep) const {
  // No subId is given, so it stays 0 and a mission with a nonzero skillSubID matches only through
  // the lone 0 in its id list.
  return CheckHeroQuest({heroId, HeroCheckCode::Buff, me, timing, statusEffectID}, [&](const HeroMissionCode& mission) {
    return addedInEarlierStep && mission.specialCheckRule == SpecialRule::NoCountOnAddStatusEffectTurn;
  });
}

int32_t QuestInfoTable::CalculateHeroQuestSkillCount(const HeroMissionCode* mission, const SkillQuestFacts& skill) {
  // A null mission is treated as None and counts 0, so the result of a failed lookup can be passed
  // straight in.
  switch (mission ? mission->missionCountType : HeroMissionCountType::None) {
    case HeroMissionCountType::CountOne: return 1;
    case HeroMissionCountType::CoinsInSkill: return skill.stealCoinValue;
    default: return 0;
  }
}

}  // namespace orvane::tables
