/*
 * Merges the outcomes of a player's behaviours and answers questions about the skills in them.
 * Combine feeds both sides through CombineResult into a fresh object, while the other queries on a
 * result pass to its skill result and cope with there being none. The two AttackDiceNumberInfo
 * checks stand apart and read only their own fields.
 */
#include "rules/events/behaviour_result.h"

#include "core/lists.h"
#include "rules/player/delta_stats.h"

namespace orvane::rules {

BehaviourResultPtr BehaviourResult::Combine(const BehaviourResultPtr& lhs, const BehaviourResultPtr& rhs) {
  // Two missing sides give null. With one missing, the caller shares the very object passed in, so
  // a later CombineResult on the return value changes the original too.
  if (!lhs || !rhs) return lhs ? lhs : rhs;
  auto both = std::make_shared<BehaviourResult>();
  // The left side goes first because an attack or revival already held is kept; swapping these two
  // calls would let the right side's win.
  both->CombineResult(lhs);
  both->CombineResult(rhs);
  return both;
}

void BehaviourResult::CombineResult(const BehaviourResultPtr& other) {
  if (!other) return;
  MergeInto(skillResult, other->skillResult);
  MergeInto(statusEffectResult, other->statusEffectResult);
  if (!attackData) attackData = other->attackData;
  if (!revivalData) revivalData = other->revivalData;
  // The amounts are plain signed sums without a clamp: 5 and -3 leave 2.
  addHP += other->addHP;
  addAP += other->addAP;
  addCoin += other->addCoin;
}

BlockStuffInstallResultList BehaviourResult::SeparateInstallBlockStuffResult(const Player& installPlayer) {
  if (!skillResult) return {};
  return skillResult->SeparateInstallBlockStuffResult(installPlayer);
}

bool BehaviourResult::HasAppliedSkills() const { return skillResult && skillResult->HasAnyAppliedSkill(); }

bool BehaviourResult::HasAppliedSkillsWithCasterNumber(uint32_t casterNumber) const {
  return skillResult && skillResult->FindAppliedSkillInfo(
                            [&](const AppliedSkill& step) { return step.casterPlayerNumber == casterNumber; });
}

RealTimeDeltaStatCache BehaviourResult::CalculateRealTimeDeltaStat(const IGameData& gameData) {
  // Without a skill result the caller still gets a usable cache, with no step replayed on it.
  RealTimeDeltaStatCache cache(gameData);
  if (skillResult) skillResult->CalculateRealTimeDeltaStat(&cache);
  return cache;
}

AttackDataPtr BehaviourResult::CalculateAttackData(uint32_t casterPlayerNumber) const {
  return skillResult ? skillResult->CalculateAttackData(casterPlayerNumber) : nullptr;
}

bool AttackDiceNumberInfo::HasDiceNumber(int diceNumber, bool acceptNegativeNumber) const {
  // Only the sought number is turned: -3 is looked up as 3 with the flag set, and as -3 without
  // it.
  return Contains(winDiceNumbers, acceptNegativeNumber && diceNumber < 0 ? -diceNumber : diceNumber);
}

bool AttackDiceNumberInfo::IsMonsterBattleAlwaysWin() const {
  return monsterBattleStatus == MonsterBattleStatus::AlwaysWinWithSkill ||
         monsterBattleStatus == MonsterBattleStatus::AlwaysWinWithCard;
}

}  // namespace orvane::rules
