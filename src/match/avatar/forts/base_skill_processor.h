#pragma once

#include "core/callback.h"
#include "match/fwd.h"
#include "tables/match/base_skill_table.h"

namespace orvane::match {

/// Shows a fort's skill from its first stir to its return to rest, and a fort's reactions to the match.
class BaseSkillProcessor {
 public:
  /// Gets null when the skill did not act.
  using OnEnd = Callback<void(rules::BaseSkillApplyResponseEventPtr)>;

  explicit BaseSkillProcessor(OrvaneGame* game) : m_game(*game) {}

  /// Asks the rules on the way, once the fort has stirred and its owner has shopped.
  void CheckAndProcessBaseSkill(GamePlayer* turnPlayer, GamePlayer* baseOwner, tables::FortCondition conditionType,
                                OnEnd onEnd);
  /// Shows an answer, or none, that the rules have given already.
  void CheckAndProcessBaseSkill(GamePlayer* turnPlayer, rules::BaseSkillApplyResponseEventPtr responseEvent,
                                OnEnd onEnd);
  static bool IsBaseSkillAvailable(const GamePlayer* turnPlayer, const GamePlayer* baseSkillOwner,
                                   tables::FortCondition conditionType);

  void ProcessEvent(const rules::BaseEventDataPtr& baseEventData, Action onEnd);
  /// One after another.
  void ProcessEvents(const rules::BaseEventDataList& baseEventDatas, Action onEnd);

 private:
  OrvaneGame& m_game;
};

}  // namespace orvane::match
