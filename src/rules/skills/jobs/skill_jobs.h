#pragma once

#include <memory>
#include <utility>

#include "rules/events/block_results.h"
#include "rules/events/skill_args.h"
#include "rules/player/player.h"
#include "rules/skills/skill_run.h"

namespace orvane::rules {

/// A skill property that has just acted, with its job still to be carried out.
struct SkillJobCall {
  const tables::SkillProp& prop() const { return *tuple.skillProp; }
  const tables::SkillChangableData& values() const { return tuple.skillChangableData; }
  const tables::SkillPresetData* preset() const { return prop().FindPresetDataWithSkinID(owner.skinData->skinid); }
  MapDataFile& board() const { return run.game.mapData(); }
  SkillResult& result() const { return *run.result; }
  BlockStuffRemoveSource RemovalBySkill() const { return {&owner, BlockStuffRemoveSrcType::RemoveBySkill}; }
  /// Asks for a move, which the engine carries out once the skills have run.
  SkillMoveDataPtr Move(Player& player, uint32_t block) const {
    return result().AddSkillMoveDataTemporary(owner, player, block);
  }

  /// Tells the presentation what the job did, on the skill's own record or on another.
  template <class Arg, class... Values>
  Arg& ReportOn(AppliedSkill& step, Values&&... values) const {
    auto arg = std::make_shared<Arg>(skill.id(), std::forward<Values>(values)...);
    step.jobArgument = arg;
    return *arg;
  }

  template <class Arg, class... Values>
  Arg& Report(Values&&... values) const {
    return ReportOn<Arg>(*record, std::forward<Values>(values)...);
  }

  SkillRun& run;
  Player& owner;
  Player* target;    // Null while a skill is being levelled.
  Player* assigned;  // The other side of the moment: the defender of an attack, the attacker of a hit.
  SkillInfo& skill;
  tables::SkillPropTuple tuple;  // A copy, since a job may change the skill's level.
  AppliedSkillPtr record;
};

/// Carries out the job. When it cannot be, or has nothing of its own to show, the record leaves the result and the
/// answer is false.
bool ApplySkillJobAction(const SkillJobCall& call);

/// Which preset a status effect or object takes from the caster's skin; 0 for its default.
uint32_t RefPresetIDOf(const tables::SkillProp& prop, const Player& caster);

/// The cannon's first shot in this result, hit or miss.
AppliedSkillPtr FindCannonShot(const SkillResult& result);

/// Lays the property's object on one block, as far as the number limit of `limitJob` allows.
BlockStuffInstallResultList InstallBlockStuffToOneBlock(Player& caster, const tables::SkillPropTuple& tuple,
                                                        uint32_t blockNumber, std::optional<SkillJob> limitJob);

/// One function for each job. It answers whether the skill's record stays.
namespace jobs {

// stat_jobs.cc
bool Heal(const SkillJobCall& call);
bool CombineHeal(const SkillJobCall& call);
bool AddAPEx(const SkillJobCall& call);
bool AddMP(const SkillJobCall& call);
bool PrimaryAddMP(const SkillJobCall& call);
bool PrimaryFastCharge(const SkillJobCall& call);
bool StealCoin(const SkillJobCall& call);
bool SuccessHunt(const SkillJobCall& call);
bool CaptureSoul(const SkillJobCall& call);
bool LevelUpAndAddAP(const SkillJobCall& call);

// attack_jobs.cc
bool CombineBaseAttack(const SkillJobCall& call);
bool CombineBaseAttackWithBlockStuff(const SkillJobCall& call);
bool CombineBaseAttackWithMoveFront(const SkillJobCall& call);
bool AddDamageByHunt(const SkillJobCall& call);
bool RangerArrowRain(const SkillJobCall& call);
bool AddDamageByOwl(const SkillJobCall& call);
bool GunnerDoubleShot(const SkillJobCall& call);
bool AvoidAttack(const SkillJobCall& call);
bool DecreaseAttack(const SkillJobCall& call);
bool DecreaseAttackOrBlock(const SkillJobCall& call);
bool RangerFleeMonster(const SkillJobCall& call);
bool BreezeTrapCounter(const SkillJobCall& call);

// cannon_jobs.cc
bool CannonAttack(const SkillJobCall& call);
bool AddCannon(const SkillJobCall& call);

// status_jobs.cc
bool AddStatusEffect(const SkillJobCall& call);
bool AddStatusEffectEx(const SkillJobCall& call);
bool FoxAddStatusEffectHeat(const SkillJobCall& call);
bool FoxAddStatusEffectOverHeat(const SkillJobCall& call);
bool RangerAroundMonster(const SkillJobCall& call);
bool RemoveOneDebuffAndAddAP(const SkillJobCall& call);
bool RemoveAllDebuff(const SkillJobCall& call);
bool RemoveAllDebuffAndAddAP(const SkillJobCall& call);
bool PrisonerFreedomWill(const SkillJobCall& call);

// object_jobs.cc
bool InstallAroundTarget(const SkillJobCall& call);
bool InstallOnOneBlock(const SkillJobCall& call);
bool InstallBSToTargetReplace(const SkillJobCall& call);
bool InstallBSAtMoving(const SkillJobCall& call);
bool FoxOverHeatInstallEMP(const SkillJobCall& call);
bool RemoveCasterBlockStuff(const SkillJobCall& call);
bool RemoveEnemyBlockStuffs(const SkillJobCall& call);

// card_jobs.cc
bool GiveCardOne(const SkillJobCall& call);
bool GiveCardGroup(const SkillJobCall& call);
bool CopyEnemyRandomCards(const SkillJobCall& call);
bool AddPlayerCard(const SkillJobCall& call);
bool AddDamageByPillCard(const SkillJobCall& call);
bool AddDamageByOneRightCard(const SkillJobCall& call);

// board_jobs.cc
bool MoveBlockToAttackerBasecamp(const SkillJobCall& call);
bool MoveBlockToAttackerBackward(const SkillJobCall& call);
bool CheckTarget(const SkillJobCall& call);
bool EngineerSuitEnhanceAttack(const SkillJobCall& call);
bool RangerGrownMonster(const SkillJobCall& call);
bool BlockBase(const SkillJobCall& call);

}  // namespace jobs
}  // namespace orvane::rules
