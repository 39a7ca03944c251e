#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/callback.h"
#include "match/fwd.h"
#include "rules/events/skill_result.h"

namespace orvane::match {

using ProcessInfoPtr = std::shared_ptr<ProcessInfo>;

/// The steps of a skill result that concern one avatar, queued for its motion helper.
class AppliedSkillInfo {
 public:
  enum class ProcessType {
    BaseAttack,
    Attack,
    AttackNoStiff,
    AttackNoMotion,
    AttackNoHit,
    AttackNoMotionNoHit,
    Apply,
    Activate,
    Deactive,
    CounterAttack,
    CounterCastDebuf,
    InstallBlockStuff,
    RemoveBlockStuff,
    SelfHit,
    Heal,
    ReverseHeal,
    CastDebuf,
    StatusEffectModified,
    StatusEffectApply,
    MagicCounter,
    None,
  };
  /// The phase of a fight that may take an entry.
  enum class ProcessTiming { All, Attack, Hit };

  /// Oldest first.
  std::vector<ProcessInfoPtr> processInfos;

  void Reset() { processInfos.clear(); }
  /// Appends to the queue. The result may be none.
  void SetInfo(const GamePlayer* player, const rules::SkillResultPtr& skillResult);

  bool HasAppliedSkill() const { return !processInfos.empty(); }
  /// The first skill of the first entry, or null.
  const SkillInfo* RepresentSkillInfo() const;
  ProcessInfoPtr GetFirstProcessInfo() const { return HasAppliedSkill() ? processInfos.front() : nullptr; }
  ProcessType GetFirstProcessType() const;

  ProcessInfoPtr PopProcessInfo();
  /// Only the first entry is looked at: one that belongs to another phase holds up those behind it.
  ProcessInfoPtr PopProcessInfoWithTiming(ProcessTiming processTiming);
};

/// One skill of an entry.
struct SkillInfo {
  rules::AppliedStateType appliedState{};
  /// 0 for a skill that is not this avatar's.
  uint32_t skillSlotNumber = 0;
  rules::SpecialMotionType specialMotion{};
  const tables::SkillData* skillData = nullptr;
  rules::AppliedSkillPtr appliedSkill = {};
};

/// One entry of the queue: a step, and how it is to be shown.
struct ProcessInfo {
  using ProcessType = AppliedSkillInfo::ProcessType;
  using ProcessTiming = AppliedSkillInfo::ProcessTiming;

  bool CheckProcessTiming(ProcessTiming timing) const {
    return processTiming == timing || processTiming == ProcessTiming::All;
  }
  /// Of the skills that involve the attacker, the first of the highest slot; null when none does.
  const SkillInfo* ExtractAttackerSkillInfo(const GamePlayer* attacker) const;
  /// Shows the shield card that met the hit, if any, and calls exactly one of the two.
  void ProcessShieldCardBlock(GamePlayer* gamePlayer, Action onSuccessBlock, Action onFailedBlock) const;

  ProcessType processType = ProcessType::None;
  ProcessTiming processTiming = ProcessTiming::All;
  uint32_t casterPlayerNumber = 0;
  uint32_t targetPlayerNumber = 0;
  uint32_t baseAttackSlotNumber = 0;
  /// One at most, until entries are merged.
  std::vector<SkillInfo> skillInfos = {};
  rules::SkillCalcData skillCalcData = {};
  rules::PlayerSkillJobArgPtr skillJobArgument = {};
  /// The target's stats after the step.
  rules::StatusResData targetResData = {};
  rules::CardUseDataPtr cardUseData = {};
  rules::ProcessStatusEffectPtr processStatusEffect = {};
  tables::SkillDataTable::AddStatusEffectTiming addStatusEffectTiming{};
  rules::BlockStuffInstallResultList blockStuffInstallResults = {};
  rules::BlockStuffRemoveResultList blockStuffRemoveResults = {};
  rules::BlockStuffAttackResultList blockStuffAttackResults = {};
  rules::DamageBlockType damageBlockType = rules::DamageBlockType::NotBlocked;
  int spentCoins = 0;
  std::string additionalEffect = {};
};

}  // namespace orvane::match
