#pragma once

#include "core/callback.h"
#include "match/fwd.h"

namespace orvane::match {

/// The moments of an attack at which a skill's job may be shown. The two of a hit are the defender's.
enum class SkillMoment { PreAttack, OnUseSkill, OnSkillEvent, PostAttack, PreHit, PostHit, PostAll };

/// Shows what a hero's skill did besides its damage: cards given, coins stolen, salvoes, forced moves.
class SkillJobManager {
 public:
  explicit SkillJobManager(OrvaneGame* game) : m_game(*game) {}

  /// Ends at once for no job, and for one that shows nothing at that moment.
  void ProcessSkillJob(SkillMoment moment, GamePlayer* gamePlayer, const rules::PlayerSkillJobArgPtr& skillJobArg,
                       Action onEnd = {}) const;

 private:
  OrvaneGame& m_game;
};

}  // namespace orvane::match
