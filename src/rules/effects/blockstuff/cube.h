#pragma once

#include <string>

#include "rules/effects/blockstuff/block_stuff_element.h"

namespace orvane::rules {

/// An energy cube: it charges its owner, shocks an enemy, and once enhanced unsettles the cards of
/// an enemy nearby and can send both players home.
class BlockStuffElement_Cube : public BlockStuffElement {
 public:
  std::string ownerArrivePrefabPath;
  std::string enemyArrivePrefabPath;
  std::string ownerRangeEffectPrefabPath;
  std::string enemyRangeEffectPrefabPath;

  bool isAppliedRangeBuff() const { return m_rangeBuffEndTurnCount > 0; }
  int GetCubeRange() const { return m_basicCubeEffectRange + (isAppliedRangeBuff() ? 1 : 0); }
  /// Counts the cube's own block, which the two lists below leave out.
  bool CheckCubeInside(uint32_t number) const;
  BlockNumbers GetRangeBlockNumbers() const;
  BlockNumbers GetRangeBlockNumbersWithValue(int range) const;

  BlockStuffApplyResultList OnMoveDoneApply(Player& mover, uint32_t destBlockNumber) override;
  BlockStuffApplyResultPtr OnBasicBlockEffectApply(Player& blockUser, uint32_t number) override;
  BlockStuffApplyResultPtr OnTurnEndApply(Player& turnPlayer) override;
  BlockStuffModifyResultPtr OnPlayerChangeSkillLevelModify(const tables::SkillPropTuple& installTuple,
                                                           const SkillInfo& changedSkill) override;
  BlockStuffModifyResultPtr OnPlayerLevelUpModify() override;

 private:
  bool SetRefValue(const RefValueSource& source) override;
  void ReadViewPaths();
  void TakeArrivalValues(const tables::SkillChangableData& values);
  void TakeZoneValues(const tables::SkillChangableData& values);
  const tables::SkillChangableData* EnhanceValues() const;
  bool HasZone() const { return m_basicCubeEffectRange > 0; }
  BlockStuffApplyResultPtr EndRangeBuff();
  BlockStuffApplyResultPtr Unsettle(Player& enemy);
  BlockStuffModifyResultPtr ReportRange(int before);

  int m_myArriveAddAPValue = 0;
  int m_enemyArriveDamage = 0;
  int m_basicCubeEffectRange = 0;
  int m_unstableCardPercent = 0;
  /// 0 while the zone is not widened.
  uint32_t m_rangeBuffEndTurnCount = 0;
};

}  // namespace orvane::rules
