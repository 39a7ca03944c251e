#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "rules/events/skill_conditions.h"
#include "rules/fwd.h"
#include "rules/skills/skill_info.h"
#include "tables/match/block_stuff_data_table.h"
#include "tables/match/status_effect_table.h"

namespace orvane::rules {

using tables::StatusJob;
using tables::StatusTiming;

enum class TurnEndSkillResultType {
  MyTurnEnd,
  EnemyTurnEnd,
  MyTurnEndAfterSE,
  EnemyTurnEndAfterSE,
  MyTurnEndPost,
  EnemyTurnEndPost,
};

/// The hero skills that a player has learnt, and the order in which they and the defences answer each moment.
class PlayerSkill {
 public:
  using Conditions = SkillConditionSrcList;
  /// Offers the current moment to one skill.
  using SkillEventResultFunc = std::function<SkillInfoEventResult(SkillInfo&)>;

  PlayerSkill(IGameData& gameData, Player& owner) : m_gameData(gameData), m_owner(owner) {}

  /// In the order in which they were learnt.
  const std::deque<SkillInfo>& skills() const { return m_skills; }
  const SkillInfo* FindSkill(uint32_t skillID) const;
  const SkillInfo* FindSkillBySlot(uint32_t slot) const;
  const SkillInfo* FindSkillByType(tables::SkillDataTable::SkillType type) const;
  /// These search in the order in which the skills act.
  const tables::SkillPropTuple* FindSkillPropTupleWithJobType(SkillJob job) const;
  const tables::SkillPropTuple* FindSkillPropTupleWithPredicate(const SkillInfo::PropTest& test) const;
  std::vector<const tables::SkillPropTuple*> FindSkillPropTuplesWithJobType(SkillJob job) const;

  /// Slots count from 1. To level a slot up is to learn its skill or to raise it.
  uint32_t OpenSlotCount() const;
  bool CanLevelupSkillSlot(uint32_t slot) const;
  std::vector<uint32_t> GetSkillSlotNumbersToLevelup() const;
  uint32_t GetSkillSlotNumberToLevelup() const;
  uint32_t GetSkillSlotNumberToLeveldown() const;
  bool CanAddSkill(uint32_t skillID) const;
  /// Null when nothing changed.
  SkillInfo* AddSkill(uint32_t skillID);
  SkillInfo* LevelUpSkill(uint32_t skillID);
  SkillInfo* LevelDownSkill(uint32_t skillID);

  // The moments at which the owner acts. Null when no skill did.
  SkillResultPtr GenSkillResult_TurnStart(const Conditions& conditions);
  SkillResultPtr GenSkillResult_Move(SkillProcessTiming step, SkillTiming timing, const Conditions& conditions);
  SkillResultPtr GenSkillResult_MoveDone(const Conditions& conditions);
  SkillResultPtr GenSkillResult_ActionDone(SkillTiming timing, const Conditions& conditions);
  SkillResultPtr GenSkillResult_TurnEnd(TurnEndSkillResultType phase, const Conditions& conditions);
  SkillResultPtr GenSkillResult_Attack(Player& defender, const DamageData& damage, const Conditions& conditions,
                                       const tables::ActionCardData* cardDataForDebuf, bool isApplyAttackerSkill,
                                       std::string_view effectPath);

  // The moments at which something happens to the owner. These answer a result even when it holds nothing.
  SkillResultPtr GenSkillResult_Notice(SkillProcessTiming step, std::initializer_list<SkillTrigger> triggers,
                                       const Conditions& conditions = {});
  SkillResultPtr GenSkillResult_LevelupSkill(SkillInfo& skill);
  SkillResultPtr GenSkillResult_Heal(int addHP, bool isEditMode);
  SkillResultPtr GenSkillResult_CannotDefenseDamage(SkillProcessTiming step, const DamageData& damage);
  SkillResultPtr GenSkillResult_Damage(SkillProcessTiming source, const DamageData& damage);
  SkillResultPtr GenSkillResult_MonsterBlock(AttackDiceNumberInfo& diceInfo);
  SkillResultPtr GenSkillResult_EnemyUseMagicCard(CardUseData& cardUse);
  /// Null when nothing happened.
  SkillResultPtr GenSkillResult_BlockStuffDamage(Player* stuffOwner, const tables::BlockStuffData& stuff,
                                                 const DamageData& damage);

  // The steps of those moments that skill jobs take too.
  /// The owner's shield card, status effects and skills answer `hit`, the last two only while it is not blocked.
  void Defend(SkillRun& run, const AppliedSkillPtr& hit, Player& attacker, int benchmark = 0);
  void ApplyStatusEffect(SkillRun& run, StatusTiming timing, Player* assignedPlayer);

 private:
  /// What comes after the defence while both players live. `hit` is null when the skills made no basic hit.
  using FollowUp = std::function<void(SkillRun& run, Player& enemy, const AppliedSkillPtr& hit)>;

  SkillInfo* Find(uint32_t skillID);
  void ReorderSkills();

  /// Lets every skill act in turn. Answers whether the job of the last one that did could be carried out.
  bool CheckSkills(SkillRun& run, Player* assignedPlayer, const SkillEventResultFunc& offer);
  bool CheckSkills(SkillRun& run, Player* assignedPlayer, const SkillTrigger& trigger);
  bool ProcessSkillSpecificLogic(SkillRun& run, SkillInfo& skill, const SkillInfoEventResult& event,
                                 Player* assignedPlayer);
  void FollowChain(SkillRun& run, const SkillInfo& skill, const SkillInfoEventResult& event, Player* assignedPlayer);

  bool MayAct(SkillTiming timing) const;
  SkillResultPtr GenSkillResult_CommonBasicProcess(SkillProcessTiming step, SkillTiming timing,
                                                   const Conditions& conditions, const FollowUp& followUp);
  void CalcAttackFollowUps(SkillRun& run, Player& defender, const tables::ActionCardData* card);
  void CalcAdditionalAttack(SkillRun& run, Player& defender);

  /// Records a hit on the owner. `attacker` may be null.
  AppliedSkillPtr AddBasicAttack(SkillRun& run, const Player* attacker, const DamageData& damage);
  void CalcDefenseCard(SkillRun& run);
  void CalcDefenseBuff(SkillRun& run, Player* attacker);
  void CalcDefenseBuffAndSkill(SkillRun& run, const AppliedSkillPtr& hit, Player& attacker, int benchmark = 0);
  void DefendWithoutAttacker(SkillRun& run, const AppliedSkillPtr& hit);
  void CheckDamageSkills(SkillRun& run);

  IGameData& m_gameData;
  Player& m_owner;
  std::deque<SkillInfo> m_skills;  // A deque, because a skill may be learnt while another is acting.
  std::vector<SkillInfo*> m_skillsApplyOrder;
};

}  // namespace orvane::rules
