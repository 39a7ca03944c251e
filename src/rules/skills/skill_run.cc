/*
 * Pairs the result that an evaluation builds with a cache of running stat changes, which is
 * replayed from that result whenever its steps change.
 */
#include "rules/skills/skill_run.h"

#include "rules/player/player.h"

namespace orvane::rules {

// `delta` is built from the member `game`, so `game` has to stay declared before it.
SkillRun::SkillRun(const Player& caster, SkillProcessTiming timing, SkillConditionSrcList conditions,
                   const DamageData& damage)
    : game(caster.gameData()),
      timing(timing),
      conditions(std::move(conditions)),
      result(SkillResult::Create(caster.PlayerNumber, caster.AP.Value(), caster.HP.Value(), caster.MP.Value(), damage)),
      delta(game) {}

int SkillRun::DeltaHP(const Player& player) const { return delta.GetDeltaHP(player.PlayerNumber); }

bool SkillRun::IsDead(const Player& player) const { return delta.IsPlayerDead(player.PlayerNumber); }

bool SkillRun::IsDamageBlocked(const Player& victim, const AppliedSkillPtr& hit, int benchmark) const {
  // With a benchmark of -3, a delta HP of -3 counts as blocked and -5 does not.
  return !hit || hit->damageBlockType != DamageBlockType::NotBlocked || DeltaHP(victim) >= benchmark;
}

void SkillRun::Replay() {
  delta.ResetData(game);
  result->CalculateRealTimeDeltaStat(&delta);
}

void SkillRun::Refresh() {
  result->RecalculateSkillCalc();
  Replay();
}

}  // namespace orvane::rules
