/*
 * Carries out the status effects that bear on combat: healing turned into damage, damage raised or
 * cut, damage and healing over time, shelling, attack changes and stealth. CreateCombatStatus
 * picks the element for a job, and the element then answers the steps it is called with, using
 * step.timing to tell which concern it. Shields and reversed healing rewrite the calculation held
 * in the shared step.skillResult, while the others act on statusOwner or the board. Outcomes go
 * out through ReportJob; a plain kDone carries no report.
 */
#include "core/lists.h"
#include "core/numbers.h"
#include "rules/board/draw_in_order.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/status/status_kinds.h"
#include "rules/engine/game_data.h"
#include "rules/events/skill_result.h"
#include "rules/player/player.h"

namespace orvane::rules {
namespace {

/// Turns healing into damage.
class PlayerStatusEffectElement_ReverseHeal : public PlayerStatusEffectElement {
  ProcessJobResult OnProcessJobFromSkill(const SkillOriginParameters& step) override {
    if (step.timing != Timing::Apply) return kDone;
    for (const AppliedSkillPtr& applied : step.skillResult.appliedSkillInfoList) Reverse(*applied);
    // The entries were rewritten in place, so the totals must be worked out again or they would
    // still count the healing.
    step.skillResult.RecalculateSkillCalc();
    return kDone;
  }

  void Reverse(AppliedSkill& applied) const {
    SkillCalcData& calc = applied.skillCalc;
    // Only a real gain is converted, at the second strength in percent, rounded and at least 1. A
    // heal of 30 at 50 percent becomes 15 damage, and a heal of 1 at 10 percent still becomes 1.
    // The damage is added to what the entry already deals.
    if (calc.changedHP > 0) {
      calc.damage.skillDamage += CalcUnit(calc.changedHP, GetCurrentApplyValue2(), DecimalPointType::Round,
                                          MinMaxValueType::MinValue, 1, CalcUnitType::Percent);
      // Cleared after the conversion, which reads it; left in place, the entry would both heal and
      // hurt.
      calc.changedHP = 0;
    }
    // Entries of other kinds keep their state and caster even when their gain was converted above.
    if (applied.appliedState != AppliedStateType::Heal) return;
    applied.appliedState = AppliedStateType::ReverseHeal;
    applied.casterPlayerNumber = 0;
  }
};

/// Adds a percentage to the damage taken: a negative one is a shield.
class PlayerStatusEffectElement_ReduceDamage : public PlayerStatusEffectElement {
 protected:
  // Protected so that the blocking shield below can run it first. The percentage is taken of the
  // total as it stands at this moment, written to this effect's own entry and then combined into
  // the total. With 40 damage and a strength of -25, the entry holds -10. Combining before the
  // entry is filled in would lose the change.
  ProcessJobResult OnProcessJobFromSkill(const SkillOriginParameters& step) override {
    if (step.timing != Timing::Apply) return kDone;
    SkillCalcData& total = step.skillResult.totalCalcData;
    AppliedSkill& applied = step.appliedSkill;
    applied.skillCalc.damage.skillDamage =
        CalcUnit(total.damage.totalDamage(), GetCurrentApplyValue(), DecimalPointType::Floor, MinMaxValueType::None, 0,
                 CalcUnitType::Percent);
    applied.appliedState = AppliedStateType::Apply;
    applied.casterPlayerNumber = statusOwner->PlayerNumber;
    total.CombineResult(applied.skillCalc);
    return kDone;
  }
};

/// A shield that also makes the hit count as blocked, so that nothing follows from it.
class PlayerStatusEffectElement_BlockAttack : public PlayerStatusEffectElement_ReduceDamage {
  ProcessJobResult OnProcessJobFromSkill(const SkillOriginParameters& step) override {
    // Tested again here because the base class returns the same kDone for a step it ignores, which
    // would not stop the marking below.
    if (step.timing != Timing::Apply) return kDone;
    PlayerStatusEffectElement_ReduceDamage::OnProcessJobFromSkill(step);
    // Without a recorded hit on the owner there is nothing to mark, and only the damage reduction
    // remains.
    if (const AppliedSkillPtr hit = step.skillResult.FindLatestHitInfo(statusOwner->PlayerNumber)) {
      hit->damageBlockType = DamageBlockType::BlockBySkill;
    }
    return kDone;
  }
};

/// Damage over time.
class PlayerStatusEffectElement_Damage : public PlayerStatusEffectElement {
  ProcessJobResult OnProcessJobOrdinary(const OrdinaryParameters& step) override {
    if (step.timing != Timing::Apply) return kDone;
    return ReportJob<StatusEffectJobArg_Damage>(step, DamageOwner(GetCurrentApplyValue()));
  }
};

/// Healing over time.
class PlayerStatusEffectElement_EnemyHeal : public PlayerStatusEffectElement {
  ProcessJobResult OnProcessJobOrdinary(const OrdinaryParameters& step) override {
    if (step.timing != Timing::Apply) return kDone;
    return ReportJob<StatusEffectJobArg_EnemyHeal>(step, statusOwner->BehaviourHeal(GetCurrentApplyValue()));
  }
};

/// Shells drawn blocks of the owner's side of the board, which also destroys the owner's objects there.
class PlayerStatusEffectElement_CannonAttack : public PlayerStatusEffectElement {
  ProcessJobResult OnProcessJobOrdinary(const OrdinaryParameters& step) override {
    // Only Apply fires. Modified passes without a report, and the other timings report an empty
    // volley.
    if (step.timing == Timing::Apply) return Fire(step);
    return step.timing == Timing::Modified ? kDone : ReportSilence(step);
  }

  ProcessJobResult OnProcessJobFromSkill(const SkillOriginParameters& step) override {
    return step.timing == Timing::Deactivate ? ReportSilence(step) : kDone;
  }

  // Sends the same argument type as a real volley, with no damage, no blocks, 0 for the block hit
  // and nothing destroyed.
  static ProcessJobResult ReportSilence(const JobParameters& step) {
    return ReportJob<StatusEffectJobArg_CannonAttack>(step, nullptr, BlockNumbers{}, 0u, BlockStuffRemoveResultList{});
  }

  // Draws at most as many blocks as the second strength from the owner's side, hurts the owner if
  // their block is among them, then clears objects from the drawn blocks. With a second strength
  // of 3, up to 3 blocks are shelled, and the owner is hurt once or not at all.
  ProcessJobResult Fire(const JobParameters& step) {
    MapDataFile& board = game().mapData();
    // Read once before anything is changed, so that the draw, the hit test and the report all
    // speak of the same block.
    const uint32_t ownerBlock = statusOwner->BlockNumber;
    const BlockNumbers side = board.GetBlockNumbersCurrentEdge(ownerBlock, VertexSrcCondition::ContainFrontEdge,
                                                               VertexDestCondition::ContainEdgeOnly);
    const BlockNumbers targets = DrawAtMost(side, GetCurrentApplyValue2(), game());
    const bool isHit = Contains(targets, ownerBlock);
    // Null damage stands for a miss, matched by the 0 given as the block hit in the report.
    const BehaviourResultPtr damage = isHit ? DamageOwner(GetCurrentApplyValue()) : nullptr;
    const BlockStuffRemoveResultList destroyed = board.RemoveBlockStuffBlocks(
        board.FindBlocks(targets), statusOwner, {statusOwner, BlockStuffRemoveSrcType::RemoveByStatusEffect});
    return ReportJob<StatusEffectJobArg_CannonAttack>(step, damage, targets, isHit ? ownerBlock : 0, destroyed);
  }
};

/// Pins the owner's attack at 1.
class PlayerStatusEffectElement_FixAP : public PlayerStatusEffectElement {
  ProcessJobResult OnProcessJobFromSkill(const SkillOriginParameters& step) override {
    // The pin matters only when the effect comes or goes, so other steps leave the attack alone.
    if (step.timing != Timing::Activate && step.timing != Timing::Deactivate) return kDone;
    statusOwner->CalculateAPWithStatusEffect();
    return ReportJob<StatusEffectJobArg_FixAP>(step, statusOwner->AP.Value());
  }

  ProcessJobResult OnProcessJobOrdinary(const OrdinaryParameters& step) override {
    if (step.timing != Timing::Deactivate) return kDone;
    // Lifted before the value is read, so that the report does not carry the pinned attack.
    statusOwner->AP.SpecialStatus = CharValue::SpecialStatusType::None;
    return ReportJob<StatusEffectJobArg_FixAP>(step, statusOwner->AP.Value());
  }
};

/// Scales the owner's attack.
class PlayerStatusEffectElement_AddAPPercent : public PlayerStatusEffectElement {
  ProcessJobResult OnProcessJob(const JobParameters& step) override {
    if (step.timing == Timing::Apply) return kDone;
    // Every timing but Apply recalculates, so the attack follows the effect as it is given,
    // changed or removed. The report reads the value afterwards.
    statusOwner->CalculateAPWithStatusEffect();
    return ReportJob<StatusEffectJobArg_AddAPPercent>(step, statusOwner->AP.Value());
  }
};

/// Makes direct attacks miss, until the owner moves, attacks or catches a debuff.
class PlayerStatusEffectElement_Stealth : public PlayerStatusEffectElement {
  ProcessJobResult OnProcessJobOrdinary(const OrdinaryParameters& step) override {
    return step.timing == Timing::Apply ? ReportJob<StatusEffectJobArg_Stealth>(step) : kDone;
  }

  // Stealth ends with the owner's own turn if they moved in it, but not in the behaviour that
  // created it. Created at count 7, it stays while the count is 7 and can go once the count is 8.
  EventResult OnEventPreTurnEnd(const Player& turnPlayer) override {
    return RemoveIf(&turnPlayer == statusOwner && turnPlayer.inBehaviourStatus.moved &&
                    CreatedBehaviourCount < game().currentBehaviourCount());
  }

  // The ID test keeps an effect with this one's own ID from ending it.
  EventResult OnEventAddAnyDebuff(const PlayerStatusEffectElement& added) override {
    return RemoveIf(added.ID() != ID() && added.IsDebuff());
  }

  // Only the owner's own attack ends stealth here; being the target of one does not.
  EventResult OnEventPreDirectAttack(const Player& attacker) override { return RemoveIf(&attacker == statusOwner); }
};

}  // namespace

// The classes above are local to this file, so a new one needs a case here to be created at all.
// Null means that the job is not one of these.
PlayerStatusEffectElementPtr CreateCombatStatus(tables::StatusJob job) {
  using enum tables::StatusJob;
  switch (job) {
    case ReverseHeal: return std::make_shared<PlayerStatusEffectElement_ReverseHeal>();
    case ReduceDamage: return std::make_shared<PlayerStatusEffectElement_ReduceDamage>();
    case BlockAttack: return std::make_shared<PlayerStatusEffectElement_BlockAttack>();
    case Damage: return std::make_shared<PlayerStatusEffectElement_Damage>();
    case EnemyHeal: return std::make_shared<PlayerStatusEffectElement_EnemyHeal>();
    case CannonAttack: return std::make_shared<PlayerStatusEffectElement_CannonAttack>();
    case FixAP: return std::make_shared<PlayerStatusEffectElement_FixAP>();
    case AddAPPercent: return std::make_shared<PlayerStatusEffectElement_AddAPPercent>();
    case Stealth: return std::make_shared<PlayerStatusEffectElement_Stealth>();
    default: return nullptr;
  }
}

}  // namespace orvane::rules
