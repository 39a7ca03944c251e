/*
 * Moves hit points, coins and attack between the players through status effects. CreateDrainStatus
 * picks the element for a job, and each element works on statusOwner, who bears the effect, and on
 * statusCaster or the owner's enemy, who may gain from it. Where an effect both hurts and gives,
 * the damage comes first and the gain depends on who is still alive afterwards, so that order
 * matters. kUnreported is returned when the right step came but its conditions were not met.
 */
#include <algorithm>

#include "rules/effects/status/status_kinds.h"
#include "rules/events/skill_result.h"
#include "rules/player/player.h"

namespace orvane::rules {
namespace {

/// Drains the owner's hit points to the enemy, never the last one, and turns the owner's healing into the caster's
/// attack.
class PlayerStatusEffectElement_AbsorbHP : public PlayerStatusEffectElement {
  // Tells its two jobs apart by applyTimingType: the drain runs at turn start, the attack gain
  // when the owner is healed.
  ProcessJobResult OnProcessJobOrdinary(const OrdinaryParameters& step) override {
    if (step.applyTimingType != tables::StatusTiming::OnTurnStart) return kDone;
    // Kept from before the damage, because both the cap and the later check for blocked damage
    // need the old value.
    const int hpBefore = statusOwner->HP.Value();
    if (step.special.turnPlayer != statusOwner || hpBefore <= 1) return kUnreported;

    // Leaves at least 1 hit point: with 5 left and a strength of 10, min(10, 4) drains 4. An owner
    // with 1 was turned away above, so the amount cannot fall to 0 through the cap.
    const int amount = std::min(GetCurrentApplyValue(), hpBefore - 1);
    const BehaviourResultPtr damage = DamageOwner(amount);
    Player* enemy = statusOwner->GetEnemyPlayer();
    // The enemy is fed only if the owner survived and the damage was not blocked.
    const bool feeds = enemy && statusOwner->IsAlive() && !statusOwner->IsDamageBlocked(hpBefore, damage);
    return ReportJob<StatusEffectJobArg_AbsorbHP_Absorb>(step, damage, feeds ? enemy->BehaviourHeal(amount) : nullptr);
  }

  ProcessJobResult OnProcessJobFromSkill(const SkillOriginParameters& step) override {
    if (step.applyTimingType != tables::StatusTiming::OnHeal) return kDone;
    const AppliedSkillPtr heal = step.skillResult.FindLatestHealInfo(statusOwner->PlayerNumber);
    if (!heal) return kDone;
    // The attack goes to the caster, whereas the drain above feeds the owner's enemy. The report
    // carries what AddAp returned, not the healing itself.
    const int gained = statusCaster->AddAp(heal->skillCalc.changedHP);
    return ReportJob<StatusEffectJobArg_AbsorbHP_AddAP>(step, statusCaster->PlayerNumber, gained);
  }
};

/// The owner shares the caster's wounds, and the caster shares the owner's healing.
class PlayerStatusEffectElement_ExploitSoul : public PlayerStatusEffectElement {
  // Works from what both players went through this session. If the caster took 6 damage and the
  // owner was healed for 4, the owner loses 6 and the caster then regains 4.
  ProcessJobResult OnProcessJobOrdinary(const OrdinaryParameters& step) override {
    if (step.timing != Timing::Apply) return kDone;
    const int wounds = statusCaster->deltaStatThisSession.totalDamage();
    const BehaviourResultPtr damage = wounds > 0 ? DamageOwner(wounds) : nullptr;

    const int healing = statusOwner->deltaStatThisSession.playerHealValue;
    // Checked after the damage, so an owner killed by the shared wounds passes on no healing.
    const bool shares = healing > 0 && statusCaster->IsAlive() && statusOwner->IsAlive();
    const BehaviourResultPtr heal = shares ? statusCaster->BehaviourHeal(healing) : nullptr;
    // One half is enough for a report; the other is then null.
    return damage || heal ? ReportJob<StatusEffectJobArg_ExploitSoul>(step, damage, heal) : kUnreported;
  }
};

/// Every step costs a hit point, and a long move is deadly.
class PlayerStatusEffectElement_OverWork : public PlayerStatusEffectElement {
  // The last step count that is charged by the step: 5 steps cost 5, while 6 cost all the hit
  // points the owner has. No cap protects the last hit point on shorter moves either.
  static constexpr int kMostStepsSurvived = 5;

  ProcessJobResult OnProcessJobOrdinary(const OrdinaryParameters& step) override {
    if (step.timing != Timing::Apply) return kDone;
    const int steps = statusOwner->inBehaviourStatus.diceMoveCount;
    if (steps < 1) return kUnreported;
    if (steps <= kMostStepsSurvived) return ReportJob<StatusEffectJobArg_OverWork>(step, DamageOwner(steps));
    return ReportJob<StatusEffectJobArg_OverWork>(
        step, statusOwner->BehaviourTakeCannotDefenseDamage(SkillProcessTiming::TurnEnd, statusOwner->HP.Value()));
  }
};

/// Every step passes a hit point to the enemy.
class PlayerStatusEffectElement_OverWorkSoul : public PlayerStatusEffectElement {
  ProcessJobResult OnProcessJobOrdinary(const OrdinaryParameters& step) override {
    if (step.timing != Timing::Apply) return kDone;
    const int steps = statusOwner->inBehaviourStatus.diceMoveCount;
    // A count of 0 or less costs nothing and feeds nobody.
    if (steps < 1) return kUnreported;
    const BehaviourResultPtr damage = DamageOwner(steps);
    Player* enemy = statusOwner->GetEnemyPlayer();
    // A move of 4 costs the owner 4 and heals the enemy for 4, but a move that kills the owner
    // heals nobody.
    const bool feeds = enemy && statusOwner->IsAlive();
    return ReportJob<StatusEffectJobArg_OverWorkSoul>(step, damage, feeds ? enemy->BehaviourHeal(steps) : nullptr);
  }
};

/// A bounty that the caster collects.
class PlayerStatusEffectElement_Wanted : public PlayerStatusEffectElement {
  ProcessJobResult OnProcessJobOrdinary(const OrdinaryParameters& step) override {
    if (step.timing != Timing::Apply) return kDone;
    // The coins are simply added to the caster; the owner loses none.
    statusCaster->AddCoin(GetCurrentApplyValue());
    return ReportJob<StatusEffectJobArg_Wanted>(step, GetCurrentApplyValue());
  }
};

/// Once the owner is rich enough, the caster strikes and takes the whole purse.
class PlayerStatusEffectElement_GoldCurse : public PlayerStatusEffectElement {
  ProcessJobResult OnProcessJobOrdinary(const OrdinaryParameters& step) override {
    if (step.applyTimingType != tables::StatusTiming::OnTurnStart) return kDone;
    // Waits for the caster's turn, not the owner's, and for a purse that has reached the strength;
    // an equal amount is enough.
    if (step.special.turnPlayer != statusCaster || statusOwner->Coin < GetCurrentApplyValue()) return kUnreported;

    const BehaviourResultPtr damage = DamageOwner(statusCaster->AP.Value());
    int stolen = 0;
    // The purse changes hands only if both outlive the strike. Otherwise the coins stay where they
    // are and 0 is reported.
    if (statusOwner->IsAlive() && statusCaster->IsAlive()) {
      // AddCoin returns the signed change, so the sign is turned back: an owner with 120 coins
      // gives -120, and 120 is stolen. Only that amount is passed on.
      stolen = -statusOwner->AddCoin(-statusOwner->Coin);
      statusCaster->AddCoin(stolen);
    }
    return ReportJob<StatusEffectJobArg_GoldCurse>(step, damage, statusCaster, stolen);
  }
};

}  // namespace

// A job handled by none of the classes above gives null.
PlayerStatusEffectElementPtr CreateDrainStatus(tables::StatusJob job) {
  using enum tables::StatusJob;
  switch (job) {
    case AbsorbHP: return std::make_shared<PlayerStatusEffectElement_AbsorbHP>();
    case ExploitSoul: return std::make_shared<PlayerStatusEffectElement_ExploitSoul>();
    case OverWork: return std::make_shared<PlayerStatusEffectElement_OverWork>();
    case OverWorkSoul: return std::make_shared<PlayerStatusEffectElement_OverWorkSoul>();
    case Wanted: return std::make_shared<PlayerStatusEffectElement_Wanted>();
    case GoldCurse: return std::make_shared<PlayerStatusEffectElement_GoldCurse>();
    default: return nullptr;
  }
}

}  // namespace orvane::rules
