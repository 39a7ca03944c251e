#pragma once

#include "rules/engine/game_data.h"
#include "rules/events/skill_conditions.h"
#include "rules/events/skill_result.h"
#include "rules/player/delta_stats.h"

namespace orvane::rules {

/// One evaluation of skills in progress: the result that it builds and where that leaves everyone so far.
struct SkillRun {
  /// Starts a result for `caster`, noting its stats as they are now.
  SkillRun(const Player& caster, SkillProcessTiming timing, SkillConditionSrcList conditions = {},
           const DamageData& damage = {});

  int DeltaHP(const Player& player) const;
  bool IsDead(const Player& player) const;
  bool BothLive(const Player& one, const Player& other) const { return !IsDead(one) && !IsDead(other); }
  /// A hit also counts as blocked when its victim has lost no more than `benchmark`, its delta HP before the hit.
  bool IsDamageBlocked(const Player& victim, const AppliedSkillPtr& hit, int benchmark = 0) const;

  /// After a step was changed or removed: works out the running stats again, and with Refresh the totals too.
  void Replay();
  void Refresh();

  IGameData& game;
  SkillProcessTiming timing;
  SkillConditionSrcList conditions;
  SkillResultPtr result;
  RealTimeDeltaStatCache delta;
};

}  // namespace orvane::rules
