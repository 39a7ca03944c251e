#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/records/quest_report.h"

namespace orvane::inline client {

/// Counts what the local player does in a match that quests can ask for.
class InGameQuestListData {
 public:
  enum class QuestType {
    QUEST_MONSTER_HUNT,
    QUEST_ITEM,
    QUEST_BLOCK,
    QUEST_MAGIC_BLOCK,
    QUEST_USING_SKILL,
    QUEST_HERO_MISSION,
  };
  /// In the order in which the ids were first counted.
  using QuestList = std::vector<protocol::PLAY_COUNTER>;

  /// Starts counting from nothing.
  void Initialize() { m_lists.emplace(); }
  void Release() { m_lists.reset(); }
  /// Null outside a match.
  const QuestList* GetQuestList(QuestType type) const;
  /// Ignored outside a match. A counter has eight bits and wraps.
  void AddQuestItemCount(QuestType type, uint32_t id, int32_t plusValue);
  /// Writes the counters into a match report, which has no place for the skills.
  void ApplyQuestInfo(protocol::INGAME_QUEST_INFO& info) const;

 private:
  static constexpr size_t kTypeCount = 6;

  std::optional<std::array<QuestList, kTypeCount>> m_lists;
};

}  // namespace orvane::inline client
