#pragma once

#include <vector>

#include "rules/fwd.h"
#include "tables/match/base_skill_table.h"

namespace orvane::rules {

class PlayerBaseSkill;

/// Tells the fort skills of all players what happens in the match, in the order they were registered.
class BaseSkillManager {
 public:
  void RegisterBaseSkill(PlayerBaseSkill& skill) { m_baseSkills.push_back(&skill); }

  /// The answer of the first fort that acts on the player, or null.
  BaseSkillApplyResponseEventPtr ApplyBaseSkill(tables::FortCondition condition, Player& applyPlayer,
                                                const BaseSkillApplyArgPtr& applyArg = nullptr);

  BaseEventDataList OnEventGameStart();
  void OnEventEnterPrison(const Player& baseOwner);
  BaseEventDataPtr OnEventArriveBase(const Player& owner);
  BaseEventDataPtr OnEventLeaveBase(const Player& owner);
  BaseEventDataPtr OnEventPlayerDirectHit(Player& attackPlayer, const Player& hitPlayer);

 private:
  std::vector<PlayerBaseSkill*> m_baseSkills;
};

}  // namespace orvane::rules
