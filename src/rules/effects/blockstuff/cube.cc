/*
 * Runs a cube that one player installs on the board. Setup copies the arrival values from the
 * installing skill and, if the owner also has the enhancing skill, a zone range and a chance. The
 * base range gates the zone: while it is 0, no block counts as inside. Later hooks refresh these
 * numbers when a skill changes, widen the zone by one after a level up, and undo that at the end
 * of an owner's turn. The cube leaves the board when an enemy arrives on it or when it sends the
 * players to their camps.
 */
#include "rules/effects/blockstuff/cube.h"

#include "core/parse.h"
#include "core/random.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/shared_rules.h"
#include "rules/engine/game_data.h"
#include "rules/events/block_stuff_args.h"
#include "rules/player/player.h"

namespace orvane::rules {

bool BlockStuffElement_Cube::SetRefValue(const RefValueSource& source) {
  const auto* skill = std::get_if<RefValueSourceFromSkill>(&source);
  if (!skill) return false;
  ReadViewPaths();
  TakeArrivalValues(skill->mainSkillPropTuple.skillChangableData);
  // Without the enhancing skill the range keeps its initial 0, so HasZone stays false and the zone
  // effects do not run.
  if (const tables::SkillChangableData* enhance = EnhanceValues()) TakeZoneValues(*enhance);
  return true;
}

void BlockStuffElement_Cube::ReadViewPaths() {
  constexpr size_t kPathCount = 4;
  std::vector<std::string> paths;
  if (presetData) ParseStringToPrimitiveValues(presetData->specialPrefabFile, paths);
  // The four paths are taken together or not at all. With no preset data, or a shorter list, the
  // members stay as they were and the indexing below stays in bounds.
  if (paths.size() < kPathCount) return;
  ownerArrivePrefabPath = paths[0];
  enemyArrivePrefabPath = paths[1];
  ownerRangeEffectPrefabPath = paths[2];
  enemyRangeEffectPrefabPath = paths[3];
}

void BlockStuffElement_Cube::TakeArrivalValues(const tables::SkillChangableData& values) {
  m_myArriveAddAPValue = values.skillValue;
  m_enemyArriveDamage = values.skillValue2;
}

void BlockStuffElement_Cube::TakeZoneValues(const tables::SkillChangableData& values) {
  m_basicCubeEffectRange = values.skillValue;
  m_unstableCardPercent = values.jobValue;
}

// Searches the owner's skills on each call instead of keeping a copy. Null means that the owner
// lacks the skill or that it has no teleport entry, so callers must test the result.
const tables::SkillChangableData* BlockStuffElement_Cube::EnhanceValues() const {
  const SkillInfo* skill = owner->playerSkill.FindSkillByType(tables::SkillDataTable::SkillType::EngineerCubeEnhance);
  const auto* tuple = skill ? skill->FindPropTupleByJobType(tables::SkillJob::EngineerCubeEnhanceTeleport) : nullptr;
  return tuple ? &tuple->skillChangableData : nullptr;
}

bool BlockStuffElement_Cube::CheckCubeInside(uint32_t number) const {
  // HasZone looks at the base range, so a temporary widening cannot make a zone out of a base of
  // 0.
  return HasZone() && board().IsBlockInsideRange(number, installBlockNumber, GetCubeRange());
}

BlockNumbers BlockStuffElement_Cube::GetRangeBlockNumbers() const {
  return HasZone() ? GetRangeBlockNumbersWithValue(GetCubeRange()) : BlockNumbers{};
}

BlockNumbers BlockStuffElement_Cube::GetRangeBlockNumbersWithValue(int range) const {
  return board().GetBlockNumbersNearByRange(installBlockNumber, range, {.exceptTarget = true});
}

BlockStuffApplyResultList BlockStuffElement_Cube::OnMoveDoneApply(Player& mover, uint32_t destBlockNumber) {
  if (!IsBlockContains(destBlockNumber)) return {};
  if (IsOwner(mover)) {
    // The owner's arrival leaves the cube in place, so it can charge them again. An enemy's
    // arrival below uses it up.
    const BehaviourResultPtr charge = mover.BehaviourChangeAP(m_myArriveAddAPValue);
    return {Applied(mover, installBlockNumber, std::make_shared<BlockStuffApplyArg_CubeOwnerArrive>(charge))};
  }
  const BehaviourResultPtr damage = DealTrapDamage(mover, m_enemyArriveDamage);
  return {Applied(mover, installBlockNumber, std::make_shared<BlockStuffApplyArg_CubeEnemyArrive>(damage),
                  LeaveBoard({owner, BlockStuffRemoveSrcType::MoveDoneApply}))};
}

BlockStuffApplyResultPtr BlockStuffElement_Cube::OnBasicBlockEffectApply(Player& blockUser, uint32_t) {
  Player* enemy = owner->GetEnemyPlayer();
  // Both players must be alive and the zone must exist, or the cube stays on the board unused.
  if (!IsOwner(blockUser) || !HasZone() || !enemy || !enemy->IsAlive() || !owner->IsAlive()) return nullptr;
  const BlockInfo* enemyCamp = board().FindBaseCampBlock(enemy->PlayerNumber);
  const BlockInfo* ownCamp = board().FindBaseCampBlock(owner->PlayerNumber);
  if (!enemyCamp || !ownCamp) return nullptr;

  // An enemy in prison gets a null trip and stays there, yet the owner still goes home and the
  // cube is still spent.
  const TeleportResultPtr enemyTrip =
      enemy->IsInPrison() ? nullptr : GenerateTeleportResult(*enemy, enemyCamp->firstBlockNum(), true);
  const TeleportResultPtr ownTrip = GenerateTeleportResult(*owner, ownCamp->firstBlockNum(), true);
  return Applied(*owner, installBlockNumber,
                 std::make_shared<BlockStuffApplyArg_CubeOwnerBasicBlockEffect>(enemyTrip, ownTrip),
                 LeaveBoard({owner, BlockStuffRemoveSrcType::MoveDoneApply}));
}

BlockStuffApplyResultPtr BlockStuffElement_Cube::OnTurnEndApply(Player& turnPlayer) {
  if (IsOwner(turnPlayer)) return EndRangeBuff();
  const bool isEnemyInZone = &turnPlayer == owner->GetEnemyPlayer() && CheckCubeInside(turnPlayer.BlockNumber);
  return isEnemyInZone ? Unsettle(turnPlayer) : nullptr;
}

BlockStuffApplyResultPtr BlockStuffElement_Cube::EndRangeBuff() {
  if (!isAppliedRangeBuff() || game().currentTurnCount() < m_rangeBuffEndTurnCount) return nullptr;
  // The old range must be read before the end turn is cleared, because GetCubeRange adds its extra
  // 1 only while that field is above 0. With a base of 2, the result reports 3 to 2.
  const int before = GetCubeRange();
  m_rangeBuffEndTurnCount = 0;
  return Applied(*owner, installBlockNumber,
                 std::make_shared<BlockStuffApplyArg_CubeRangeBuffEnd>(before, GetCubeRange()));
}

BlockStuffApplyResultPtr BlockStuffElement_Cube::Unsettle(Player& enemy) {
  if (!CheckPercentPassed(m_unstableCardPercent, game())) return nullptr;
  const StatusEffectResultPtr unsettled =
      Inflict(enemy, ReferencedEffect(0), nullptr, VariableData::CreateOnlyStack(0));
  return Applied(enemy, installBlockNumber, std::make_shared<BlockStuffApplyArg_CubeEnemyInsideRange>(unsettled));
}

BlockStuffModifyResultPtr BlockStuffElement_Cube::OnPlayerChangeSkillLevelModify(
    const tables::SkillPropTuple& installTuple, const SkillInfo& changedSkill) {
  using SkillType = tables::SkillDataTable::SkillType;
  const SkillType type = changedSkill.curSkillData->skillType;
  // New arrival values change no range, so this case ends in the null return below. Only the
  // enhancing skill goes on to the range report.
  if (type == SkillType::EngineerEnergyCube && IsInstalledBy(installTuple) &&
      installTuple.skillProp->job == tables::SkillJob::InstallBSToCasterNumberLimitInLine) {
    TakeArrivalValues(installTuple.skillChangableData);
  }
  if (type != SkillType::EngineerCubeEnhance) return nullptr;

  const int before = GetCubeRange();
  if (const tables::SkillChangableData* enhance = EnhanceValues()) TakeZoneValues(*enhance);
  return ReportRange(before);
}

BlockStuffModifyResultPtr BlockStuffElement_Cube::OnPlayerLevelUpModify() {
  const tables::SkillChangableData* enhance = EnhanceValues();
  if (!enhance || enhance->skillValue2 <= 0) return nullptr;
  const int before = GetCubeRange();
  // If the level up comes on turn 10 and skillValue2 is 3, the end turn is 13: the extra block
  // goes at the first owner's turn end with a count of 13 or more. Another level up before then
  // moves the end turn but adds no second block, so ReportRange returns null.
  m_rangeBuffEndTurnCount = game().currentTurnCount() + static_cast<uint32_t>(enhance->skillValue2);
  return ReportRange(before);
}

BlockStuffModifyResultPtr BlockStuffElement_Cube::ReportRange(int before) {
  if (before == GetCubeRange()) return nullptr;
  return Modified(std::make_shared<BlockStuffModifyArg_CubeRangeChange>(before, GetCubeRange()));
}

}  // namespace orvane::rules
