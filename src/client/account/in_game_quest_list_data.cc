/*
 * Keeps one list of counters per quest type, indexed by the enum's value, and copies them into the
 * match report. Between Release and the next Initialize there are no lists, and both writing and
 * reporting rely on GetQuestList to notice that.
 */
#include "client/account/in_game_quest_list_data.h"

#include "core/enum.h"
#include "core/lists.h"

namespace orvane::inline client {

const InGameQuestListData::QuestList* InGameQuestListData::GetQuestList(QuestType type) const {
  return m_lists && HasIndex(*m_lists, ToUnderlying(type)) ? &(*m_lists)[ToUnderlying(type)] : nullptr;
}

void InGameQuestListData::AddQuestItemCount(QuestType type, uint32_t id, int32_t plusValue) {
  if (!GetQuestList(type)) return;
  QuestList& list = (*m_lists)[ToUnderlying(type)];
  protocol::PLAY_COUNTER* counter = FindIf(list, [&](const auto& each) { return each.id == id; });
  // The first count of an id appends its counter, so the list grows by one entry for each distinct
  // id.
  if (!counter) counter = &list.emplace_back(protocol::PLAY_COUNTER{.id = id});
  counter->count = static_cast<uint8_t>(counter->count + plusValue);
}

void InGameQuestListData::ApplyQuestInfo(protocol::INGAME_QUEST_INFO& info) const {
  const auto report = [&](QuestType type, uint8_t& count, QuestList& counters) {
    const QuestList* list = GetQuestList(type);
    // Written even when there are no counters, so old content does not stay in the report.
    counters = list ? *list : QuestList();
    count = static_cast<uint8_t>(counters.size());
  };
  report(QuestType::QUEST_MONSTER_HUNT, info.huntMobCount, info.huntMob);
  report(QuestType::QUEST_ITEM, info.useItemCount, info.useItem);
  report(QuestType::QUEST_MAGIC_BLOCK, info.useMagicCount, info.useMagic);
  report(QuestType::QUEST_BLOCK, info.useBlockCount, info.useBlock);
  report(QuestType::QUEST_HERO_MISSION, info.heroMissionCount, info.heroMission);
}

}  // namespace orvane::inline client
