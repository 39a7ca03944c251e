#pragma once

#include "rules/effects/blockstuff/block_stuff_element.h"

namespace orvane::rules {

/// A trap that shocks an enemy who stops on it and, from level 2, jams skills around it.
class BlockStuffElement_EMP : public BlockStuffElement {
 public:
  /// 1 only damages, 2 adds the zone, 3 adds the stun.
  uint32_t applyLevel() const { return m_applyLevel; }
  bool CheckEMPInside(uint32_t number, bool checkExtendedRange, bool exceptEMPBlock) const;

  bool CheckInstallAvailable(const BlockList& targets) const override;
  BlockStuffApplyResultList OnMoveDoneApply(Player& mover, uint32_t destBlockNumber) override;
  BlockStuffApplyResultPtr OnTurnEndApply(Player& turnPlayer) override;
  BlockStuffModifyResultPtr OnPlayerChangeSkillLevelModify(const tables::SkillPropTuple& installTuple,
                                                           const SkillInfo& changedSkill) override;

 private:
  bool SetRefValue(const RefValueSource& source) override;
  std::optional<int> QuotedDamage() const override { return m_damageValue; }
  void TakeSkillValues(const tables::SkillPropTuple& tuple, uint32_t level);
  BlockStuffApplyResultPtr TrackOwner(bool isOnTrap);
  BlockStuffApplyResultPtr Spring(Player& victim, uint32_t number);
  BlockStuffApplyResultPtr JamEnemy(bool exceptEMPBlock);

  uint32_t m_applyLevel = 0;
  int m_damageValue = 0;
  int m_basicSkillBlockRange = 1;
  int m_extendedSkillBlockRange = 1;
  bool m_pushedByOwner = false;
};

}  // namespace orvane::rules
