#pragma once

#include <cstdint>
#include <memory>

#include "rules/fwd.h"
#include "tables/match/base_skill_table.h"

namespace orvane::rules {

using tables::FortCondition;

/// The skill of a player's fort: decides whether it may act and lets its element answer.
class PlayerBaseSkill {
 public:
  PlayerBaseSkill(IGameData& gameData, Player& owner);
  ~PlayerBaseSkill();

  /// False when the table has no such skill or its job is none of the forts'.
  bool Initialize(uint32_t baseSkillID, uint32_t level, bool isBoosted);

  Player& skillOwner() const { return m_owner; }
  BaseSkillElement& element() const { return *m_element; }

  bool CheckSkillAvailable(const Player& applyPlayer, FortCondition condition) const;
  BaseSkillApplyResponseEventPtr ApplySkill(FortCondition condition, const BaseSkillApplyArgPtr& applyArg,
                                            const Player& turnPlayer);

 private:
  IGameData& m_gameData;
  Player& m_owner;
  std::unique_ptr<BaseSkillElement> m_element;
};

}  // namespace orvane::rules
