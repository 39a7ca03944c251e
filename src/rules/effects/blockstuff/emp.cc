/*
 * Runs a trap that hurts an enemy who stops on it and can put a jamming effect on an enemy nearby.
 * Its numbers come from a skill or from a fox trap card, and the apply level decides which effects
 * are on. After each finished move it notes whether the owner stepped on or off, springs if an
 * enemy landed on it, and then tries to jam; the end of a turn tries the jam again. Springing
 * takes the trap off the board.
 */
#include "rules/effects/blockstuff/emp.h"

#include <algorithm>

#include "rules/board/map_data_file.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/block_stuff_args.h"
#include "rules/player/player.h"
#include "tables/match/character_info_table.h"

namespace orvane::rules {
namespace {

// Levels are compared with >=, so level 3 has the zone as well as the stun.
constexpr uint32_t kEmpZoneLevel = 2;
constexpr uint32_t kEmpStunLevel = 3;
/// The places of the two effects among the row's references.
enum EmpEffect { kEmpStun, kEmpJam };

}  // namespace

bool BlockStuffElement_EMP::SetRefValue(const RefValueSource& source) {
  if (const auto* skill = std::get_if<RefValueSourceFromSkill>(&source)) {
    TakeSkillValues(skill->mainSkillPropTuple, skill->skillLevel);
    return true;
  }
  const auto* card = std::get_if<RefValueSourceFromCard>(&source);
  if (!card || card->cardData->action != tables::CardAction::FoxTrap) return false;
  m_damageValue = card->cardData->GetMultipleValue(0);
  m_basicSkillBlockRange = card->cardData->GetMultipleValue(1);
  m_extendedSkillBlockRange = card->cardData->GetMultipleValue(2);
  // A card has no skill level, so its trap gets the level that turns on both zone and stun.
  m_applyLevel = kEmpStunLevel;
  return true;
}

void BlockStuffElement_EMP::TakeSkillValues(const tables::SkillPropTuple& tuple, uint32_t level) {
  m_damageValue = tuple.skillChangableData.skillValue;
  m_basicSkillBlockRange = tuple.skillChangableData.jobValue;
  m_extendedSkillBlockRange = tuple.skillChangableData.jobValue2;
  m_applyLevel = level;
}

bool BlockStuffElement_EMP::CheckEMPInside(uint32_t number, bool checkExtendedRange, bool exceptEMPBlock) const {
  // The extra range counts only while a FireFox owner stands on the trap. With a basic range of 1
  // and an extension of 1, the zone then reaches 2 blocks instead of 1.
  const bool isPowered = checkExtendedRange && IsBlockContains(owner->BlockNumber) &&
                         owner->characterInfo->careerData == tables::CharacterInfoTable::CareerDataType::FireFox;
  const int range = m_basicSkillBlockRange + (isPowered ? m_extendedSkillBlockRange : 0);
  return board().IsBlockInsideRange(number, blockNumber(), range, {.exceptTarget = exceptEMPBlock});
}

bool BlockStuffElement_EMP::CheckInstallAvailable(const BlockList& targets) const {
  // A new trap may not go inside the zone of one that the owner already has. The test uses the
  // basic range and includes the old trap's own block. It reads the first target, so the list must
  // not be empty.
  return std::ranges::none_of(
      board().FindBlockStuffElementsWithID(*owner, ID()), [&](const BlockStuffElementPtr& other) {
        return As<BlockStuffElement_EMP>(other)->CheckEMPInside(targets.front()->firstBlockNum(), false, false);
      });
}

BlockStuffApplyResultList BlockStuffElement_EMP::OnMoveDoneApply(Player& mover, uint32_t destBlockNumber) {
  const bool isOnTrap = IsBlockContains(destBlockNumber);
  BlockStuffApplyResultList results;
  if (IsOwner(mover)) {
    results.push_back(TrackOwner(isOnTrap));
  } else if (isOnTrap) {
    results.push_back(Spring(mover, destBlockNumber));
  }
  // The jam is tried whoever moved, since the owner's place can widen the zone. Passing true
  // leaves out the trap's own block here, while the turn end counts it.
  results.push_back(JamEnemy(true));
  // The helpers return null when nothing happened, and those entries must not reach the caller.
  std::erase(results, nullptr);
  return results;
}

BlockStuffApplyResultPtr BlockStuffElement_EMP::OnTurnEndApply(Player&) { return JamEnemy(false); }

BlockStuffApplyResultPtr BlockStuffElement_EMP::TrackOwner(bool isOnTrap) {
  // Reports changes only: an owner who ends two moves in a row on the trap gives one arrival, and
  // the leave comes once they stop elsewhere.
  if (isOnTrap == m_pushedByOwner) return nullptr;
  m_pushedByOwner = isOnTrap;
  if (isOnTrap) return Applied(*owner, blockNumber(), std::make_shared<BlockStuffApplyArg_EMPOwnerArrive>());
  return Applied(*owner, blockNumber(), std::make_shared<BlockStuffApplyArg_EMPOwnerLeave>());
}

BlockStuffApplyResultPtr BlockStuffElement_EMP::Spring(Player& victim, uint32_t number) {
  const tables::StatusEffectData* stun = ReferencedEffect(kEmpStun);
  // With no stun entry or a damage below 1 the trap does not spring and stays in place, even at a
  // level that would not stun.
  if (!stun || m_damageValue < 1) return nullptr;

  // Read before the damage is dealt, because the block check below compares against the earlier
  // HP.
  const int hpBefore = victim.HP.Value();
  const BehaviourResultPtr damage = DealTrapDamage(victim, m_damageValue);
  const bool isBlocked = damage && damage->skillResult && victim.IsDamageBlocked(hpBefore, damage);
  StatusEffectResultPtr stunned;
  if (m_applyLevel >= kEmpStunLevel && !isBlocked)
    stunned = Inflict(victim, stun, nullptr, VariableData::CreateOnlyStack(1));
  return Applied(victim, number, std::make_shared<BlockStuffApplyArg_EMPEnemyArrive>(damage, stunned),
                 LeaveBoard({&victim, BlockStuffRemoveSrcType::MoveDoneApply}));
}

BlockStuffApplyResultPtr BlockStuffElement_EMP::JamEnemy(bool exceptEMPBlock) {
  Player* enemy = owner->GetEnemyPlayer();
  if (!enemy || m_applyLevel < kEmpZoneLevel || !CheckEMPInside(enemy->BlockNumber, true, exceptEMPBlock))
    return nullptr;
  const tables::StatusEffectData* jam = ReferencedEffect(kEmpJam);
  // An enemy who already has the effect is left alone, so repeated moves and turn ends inside the
  // zone do not add it again.
  if (!jam || enemy->playerStatusEffectController.FindStatusEffectElemWithID(jam->ID)) return nullptr;

  const StatusEffectResultPtr jammed = Inflict(*enemy, jam, MatchingPreset(jam), VariableData::CreateOnlyStack(0));
  return Applied(*enemy, blockNumber(), std::make_shared<BlockStuffApplyArg_EMPEnemyInsideRange>(jammed));
}

BlockStuffModifyResultPtr BlockStuffElement_EMP::OnPlayerChangeSkillLevelModify(
    const tables::SkillPropTuple& installTuple, const SkillInfo& changedSkill) {
  const bool isTrapSkill = changedSkill.curSkillData->skillType == tables::SkillDataTable::SkillType::FoxEMPTrap;
  // A trap laid by a card keeps its card values and its level, whatever happens to the owner's
  // skills.
  if (!IsFromSkill() || !isTrapSkill || !IsInstalledBy(installTuple)) return nullptr;
  TakeSkillValues(installTuple, changedSkill.currentLevel);
  return Modified(std::make_shared<BlockStuffModifyArg_EMPLevelChange>(m_applyLevel));
}

}  // namespace orvane::rules
