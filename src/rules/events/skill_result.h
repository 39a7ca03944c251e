#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/events/damage_data.h"
#include "rules/events/record_lists.h"
#include "rules/events/rule_enums.h"
#include "rules/fwd.h"
#include "tables/match/skill_data_table.h"

namespace orvane::rules {

enum class AppliedStateType {
  None,
  Activate,
  Apply,
  Deactivate,
  BasicAttack,
  Attack,
  AttackNoHit,
  AttackNoStiff,
  AttackNoMotion,
  AttackNoMotionNoHit,
  CounterAttack,
  Heal,
  ReverseHeal,
  CastDebuf,
  CounterCastDebuf,
  InstallBlockStuff,
  RemoveBlockStuff,
  MagicCounter,
  SelfHit,
  StatusEffectApply,
  StatusEffectModified,
  StatusEffectReplaceStack
};
enum class DamageBlockType { NotBlocked, BlockByCard, BlockBySkill };
enum class LookingTargetType { None, EnemyPlayer, EnemyBase };
enum class UsedResType { AP, MP, HP };

/// One step of a skill result: a hit, a heal, a status effect, an object installed.
struct AppliedSkill {
  static AppliedSkillPtr NewSkill(uint32_t casterPlayerNumber, uint32_t targetPlayerNumber, uint32_t skillId,
                                  AppliedStateType appliedState, const tables::SkillProp* skillProp,
                                  const SkillCalcData& skillCalcData, uint32_t baseAttackMotionSkillSlot = 0);

  bool HasDamage() const { return skillCalc.damage.totalDamage() > 0; }
  uint32_t GetOwnerNumber() const { return casterPlayerNumber != 0 ? casterPlayerNumber : targetPlayerNumber; }
  /// Applies this step, the `appliedSkillCount`th of its result, to the target's running stats and notes the outcome.
  void CalculateRealTimeDeltaStat(RealTimeDeltaStatCache* cache, int appliedSkillCount);

  uint32_t targetPlayerNumber = 0;
  uint32_t skillID = 0;  // 0 for a basic attack
  SpecialMotionType specialMotion = SpecialMotionType::None;
  AppliedStateType appliedState = AppliedStateType::None;
  const tables::SkillProp* skillProp = nullptr;
  tables::SkillTiming applyTimingType{};
  uint32_t casterPlayerNumber = 0;
  SkillCalcData skillCalc;
  std::optional<StatusResData> rtTargetResData;  // the target's stats after this step
  std::optional<StatusResData> usedResData;      // what the caster spent on it
  PlayerSkillJobArgPtr jobArgument;
  ProcessStatusEffectPtr processStatusEffect;
  tables::SkillDataTable::AddStatusEffectTiming addStatusEffectTiming{};
  BlockStuffInstallResultList blockStuffInstallResults;
  BlockStuffRemoveResultList blockStuffRemoveResults;
  BlockStuffAttackResultList blockStuffAttackResults;
  CardUseDataPtr cardUseData;
  int spentCoins = 0;
  bool isDeadThisTime = false;
  DamageBlockType damageBlockType = DamageBlockType::NotBlocked;
  bool isQuestMarked = false;
  std::string additionalEffectPath;
  uint32_t baseAttackMotionSkillSlot = 0;
};

/// A player put on another block.
struct TeleportResult {
  Player* teleportPlayer = nullptr;
  uint32_t destBlockNum = 0;
  BehaviourResultPtr mainBR;       // the arrival
  StatusEffectResultPtr seResult;  // effects that moving removed
};

/// A teleport that a skill asks for; the engine carries it out after the skills have run.
struct SkillMoveData {
  bool HasValidData() const;
  uint32_t targetPlayerNumber() const;
  uint32_t destBlockNumber() const { return teleportResult ? teleportResult->destBlockNum : 0; }
  /// Whether the caster throws the target onto the caster's own fort.
  bool IsPlayerMoveToPrison(const Player& casterPlayer, const Player& targetPlayer) const;

  uint32_t casterPlayerNumber = 0;
  TeleportResultPtr teleportResult;
};

/// Everything that the skills did at one timing, as steps in the order they happened.
struct SkillResult {
  /// A new result that remembers the caster's stats as they are before any skill runs.
  static SkillResultPtr Create(uint32_t casterNumber, int casterAP, int casterHP, int casterMP,
                               const DamageData& damage = {});

  bool HasAnyAppliedSkill() const { return !appliedSkillInfoList.empty(); }
  int GetAppliedSkillCount() const { return static_cast<int>(appliedSkillInfoList.size()); }
  bool HasAppliedSkill(uint32_t skillId) const;
  int GetUsedResValue(uint32_t playerNumber, UsedResType type) const;
  AppliedSkillPtr FindLatestAttackInfo(uint32_t attackPlayerNumber) const;
  int GetLatestAttackDamage(uint32_t attackPlayerNumber) const;
  AppliedSkillPtr FindLatestHitInfo(uint32_t hitPlayerNumber) const;
  int GetLatestHitDamage(uint32_t hitPlayerNumber) const;
  AppliedSkillPtr FindLatestHealInfo(uint32_t healPlayerNumber) const;
  std::optional<StatusResData> GetLatestRTStatusResData(uint32_t targetPlayerNumber) const;
  AppliedSkillPtr FindAppliedSkillInfo(tables::SkillJob jobType) const;
  AppliedSkillPtr FindBasicAttackSkillInfo() const;

  AppliedSkillPtr FindAppliedSkillInfo(std::predicate<const AppliedSkill&> auto matches) const {
    return FindFirst(appliedSkillInfoList, matches);
  }
  AppliedSkillPtr FindLastOfAppliedSkillInfo(std::predicate<const AppliedSkill&> auto matches) const {
    return FindLast(appliedSkillInfoList, matches);
  }
  AppliedSkillList FindAppliedSkillInfoAll(std::predicate<const AppliedSkill&> auto matches) const {
    return FindAll(appliedSkillInfoList, matches);
  }

  bool IsBlockedFromSkillOrCard(const Player& targetPlayer) const;
  bool HasEnemySkillBlockSkills(const Player& skillOwner) const;
  AppliedSkillList GetAppliedSkillBlockedFromCard(const Player& defenser) const;
  /// None unless some step attacks another player.
  AttackDataPtr CalculateAttackData(uint32_t casterPlayerNumber) const;

  AppliedSkillPtr AddAppliedSkillInfo(uint32_t targetPlayerNumber, uint32_t skillId, AppliedStateType appliedState,
                                      const tables::SkillProp* skillProp, const SkillCalcData& skillCalcData,
                                      RealTimeDeltaStatCache* deltaCache, uint32_t casterPlayerNumber,
                                      uint32_t baseAttackMotionSkillSlot = 0);
  /// Takes the player's install steps out of the list and answers what they installed.
  BlockStuffInstallResultList SeparateInstallBlockStuffResult(const Player& installPlayer);
  void RemoveAppliedSkillInfo(const AppliedSkillPtr& appliedSkill);
  void RemoveAppliedSkillInfoAll(std::predicate<const AppliedSkill&> auto matches) {
    std::erase_if(appliedSkillInfoList, [&](const AppliedSkillPtr& step) { return matches(*step); });
  }
  void CalculateRealTimeDeltaStat(RealTimeDeltaStatCache* cache);
  SkillMoveDataPtr AddSkillMoveDataTemporary(const Player& caster, Player& target, uint32_t destBlockNumber);
  void CopyListData(const SkillResult& source);
  void RecalculateSkillCalc();
  /// Appends the other result's steps and moves, which are then shared.
  void CombineResult(const SkillResultPtr& other);
  void AddPlayerUsedResData(uint32_t playerNumber, const StatusResData& data);

  uint32_t casterNumber = 0;
  int casterAP = 0;
  int casterHP = 0;
  int casterMP = 0;
  int casterAPDirectAttack = 0;
  std::vector<std::pair<uint32_t, StatusResData>> eachPlayersUsedRes;  // by player number, and a cost is negative
  int statusEffectCasterAP = 0;
  SkillCalcData totalCalcData;
  SkillMoveDataList skillMoveDataList;
  AppliedSkillList appliedSkillInfoList;
  StatusEffectResultPtr statusEffectResult;
  LookingTargetType lookingTarget = LookingTargetType::None;
};

enum class ApplySkillResultType {
  Success,
  FailedEnableTiming,
  FailedPropTiming,
  FailedNonTarget,
  FailedTimingAssistValue,
  FailedSEIgnoreSkill,
  FailedSkillCondition,
  FailedProbability
};

/// Whether a skill applied, and why not.
struct ApplySkillResult {
  ApplySkillResultType resultType = ApplySkillResultType::Success;
  AppliedSkillPtr appliedSkill;
};

/// The answer of one skill to a timing.
struct SkillInfoEventResult {
  AppliedSkillPtr appliedSkill;
  tables::SkillTiming timingType{};
};

/// What a change of level did to skills, status effects and installed objects.
struct LevelModifyResult {
  void CombineResult(const LevelModifyResultPtr& other);

  SkillResultPtr skillResult;
  StatusEffectResultPtr seResult;
  BlockStuffModifyResultList skillLevModifyBSResults;
  BlockStuffModifyResultList levelUpModifyBSResults;
};

/// Several changes of level, with the points that each skill slot gained or lost.
struct LevelMultipleModifyResult {
  /// Slots count from 1; any other slot is ignored and reads 0.
  int GetSkillLevelModifyPoints(uint32_t slotNumber) const;
  void SetSkillLevelModifyPoints(uint32_t slotNumber, int points);
  void AddSkillLevelModifyPoints(uint32_t slotNumber, int points);

  LevelModifyResultPtr levelModifyResult;
  std::array<int, kSkillSlotCount> skillLevelModifyData{};
};

}  // namespace orvane::rules
