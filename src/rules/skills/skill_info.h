#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "rules/events/skill_result.h"
#include "rules/fwd.h"
#include "tables/match/skill_data_table.h"

namespace orvane::rules {

struct SkillRun;

using tables::SkillJob;
using tables::SkillTiming;
using SkillEntity = tables::SkillDataTable::EntityType;

/// The moment at which a skill is asked to act, with the particulars that some moments bring.
struct SkillTrigger {
  SkillTiming timing{};
  Player* assignedPlayer = nullptr;
  uint32_t assistValue = 0;  // The object, skill or status effect that set it off.
  int monsterLevel = 0;
};

/// A hero skill that a player has learnt: decides whether it acts at a moment and works out its numbers.
class SkillInfo {
 public:
  using PropTest = std::function<bool(const tables::SkillPropTuple&)>;

  /// At level 1, and inactive until it is first offered the timing that enables it.
  SkillInfo(const tables::SkillData& data, Player& caster);

  uint32_t id() const { return curSkillData->id; }
  uint32_t SlotNumber() const;
  bool IsActive() const { return m_didActivate; }
  bool CanLevelUp() const;
  bool CanLevelDown() const { return currentLevel > 1; }
  /// False, and the level kept, when no property has values for that level.
  bool SetLevel(uint32_t level);
  /// Whether being offered that timing could change anything.
  bool ListensTo(SkillTiming timing) const;

  const tables::SkillPropTuple* FindPropTupleWithTiming(SkillTiming timing) const;
  const tables::SkillPropTuple* FindPropTupleByJobType(SkillJob job) const;
  const tables::SkillPropTuple* FindPropTupleByPredicate(const PropTest& test) const;
  const std::vector<tables::SkillPropTuple>& tuples() const { return m_curSkillTuples; }

  /// A property's first and second value from the players as they are now. Target and result may be null.
  int CalcValue(const Player* target, const SkillResult* result, const tables::SkillPropTuple& tuple,
                SkillProcessTiming timing) const;
  int CalcValue2(const Player* target, const SkillResult* result, const tables::SkillPropTuple& tuple,
                 SkillProcessTiming timing) const;
  /// The first value from the numbers gathered in the run.
  int CalcValueFromSkillResult(const Player* target, const SkillRun& run, const tables::SkillPropTuple& tuple) const;

  std::vector<uint32_t> GetApplyRangeWithType(tables::SkillDataTable::ApplyRangeType type, int range) const;

  /// Records the skill in the run if it acts; its job is the skill set's business.
  SkillInfoEventResult ProcessEvent(SkillRun& run, const SkillTrigger& trigger);

  /// Lets the caster's basic hit, if the result holds one, play this skill's motion unless a later slot has claimed it.
  void ClaimBasicAttackMotion(SkillResult& result) const;

  const tables::SkillData* curSkillData;
  uint32_t currentLevel = 0;

 private:
  ApplySkillResult ApplySkill(SkillRun& run, const SkillTrigger& trigger);
  Player* CheckTargetPlayer(Player* assignedPlayer, tables::SkillDataTable::ApplyPlayersType type) const;
  ApplySkillResultType CheckGates(const SkillRun& run, const SkillTrigger& trigger, const tables::SkillPropTuple& tuple,
                                  const Player& target) const;
  bool CheckProbability(const SkillRun& run, const tables::SkillPropTuple& tuple) const;
  SkillCalcData Apply(const SkillRun& run, const Player& target, const tables::SkillPropTuple& tuple,
                      int monsterLevel) const;
  AppliedSkillPtr AddAppliedSkillInfo(SkillRun& run, const Player& target, AppliedStateType state,
                                      const tables::SkillProp* prop, const SkillCalcData& calc) const;

  Player& m_caster;
  bool m_didActivate = false;
  std::vector<tables::SkillPropTuple> m_curSkillTuples;
};

}  // namespace orvane::rules
