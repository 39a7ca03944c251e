/*
 * Builds and queries the ordered log of steps that a skill produces, together with its totals,
 * forced moves, spent resources and status effects. Steps are added one by one and can be run
 * against a cache of running stats, so that each records what its target had left just then. The
 * queries scan the log by player and by state, and the order of the log decides what counts as
 * latest. Totals are kept apart from the steps: adding or removing a step leaves them alone until
 * RecalculateSkillCalc rebuilds them. The level results at the end merge in a similar way.
 */
#include "rules/events/skill_result.h"

#include <initializer_list>

#include "core/lists.h"
#include "rules/engine/game_data.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/card_use_data.h"
#include "rules/events/status_effect_result.h"
#include "rules/player/delta_stats.h"
#include "rules/player/player.h"

namespace orvane::rules {
namespace {

using enum AppliedStateType;

// The list is a handful of states written at the call, so one call can ask for any of them.
bool HasState(const AppliedSkill& step, std::initializer_list<AppliedStateType> states) {
  return Contains(states, step.appliedState);
}

// The narrow idea of an attack shared by the queries below. States such as AttackNoMotion and
// ReverseHeal are left out and have to be added by callers that want them.
bool IsBlow(const AppliedSkill& step) { return HasState(step, {BasicAttack, Attack, CounterAttack}); }

// A counterattack keeps its harm in returnDamage, so reading the normal damage for it would give
// the wrong figure. A null step counts as 0, which lets callers pass on a search that found
// nothing.
int DamageOfStep(const AppliedSkillPtr& step) {
  if (!step) return 0;
  return step->appliedState == CounterAttack ? step->skillCalc.returnDamage : step->skillCalc.damage.totalDamage();
}

// A step that did damage was not stopped, whatever card was played, and a card whose use failed
// stops nothing. An ordinary Shield then suffices, but a GoldShield also needs a block type on the
// step: with NotBlocked, zero damage is not credited to it.
bool IsStoppedByShield(const AppliedSkill& step) {
  if (step.HasDamage() || !step.cardUseData || !step.cardUseData->isUseSuccess()) return false;
  const tables::CardAction action = step.cardUseData->tableData()->action;
  if (action == tables::CardAction::GoldShield) return step.damageBlockType != DamageBlockType::NotBlocked;
  return action == tables::CardAction::Shield;
}

// Slots count from 1. Refusing 0 matters because the callers index with slotNumber - 1, which
// would wrap round for an unsigned 0.
bool IsSkillSlot(uint32_t slotNumber) { return slotNumber >= 1 && slotNumber <= kSkillSlotCount; }

}  // namespace

AppliedSkillPtr AppliedSkill::NewSkill(uint32_t casterPlayerNumber, uint32_t targetPlayerNumber, uint32_t skillId,
                                       AppliedStateType appliedState, const tables::SkillProp* skillProp,
                                       const SkillCalcData& skillCalcData, uint32_t baseAttackMotionSkillSlot) {
  auto step = std::make_shared<AppliedSkill>();
  step->casterPlayerNumber = casterPlayerNumber;
  step->targetPlayerNumber = targetPlayerNumber;
  step->skillID = skillId;
  step->appliedState = appliedState;
  step->skillProp = skillProp;
  step->skillCalc = skillCalcData;
  step->baseAttackMotionSkillSlot = baseAttackMotionSkillSlot;
  return step;
}

// Clears the old outcome first, so a second run cannot leave stale values behind. Without a cache,
// or with a target the cache does not know, the step keeps zeros and is not marked as a death.
void AppliedSkill::CalculateRealTimeDeltaStat(RealTimeDeltaStatCache* cache, int appliedSkillCount) {
  rtTargetResData = StatusResData{};
  isDeadThisTime = false;
  auto* target = cache ? cache->FindDeltaStatData(targetPlayerNumber) : nullptr;
  if (!target) return;

  // A negative deathIndex means still alive. This has to be read before the calculation is
  // applied, which may change it. If it goes from -1 to 2, this step is the one that killed; a
  // later step finds 2 already there and is not marked.
  const bool wasAlive = target->deathIndex < 0;
  target->ApplyCalcData(skillCalc, appliedState, appliedSkillCount);
  isDeadThisTime = wasAlive && target->deathIndex >= 0;
  rtTargetResData = StatusResData{.HP = target->remainHP, .AP = target->remainAP, .MP = target->remainMP};
}

// Number 0 means none, for players and blocks alike, so both parts must be set.
bool SkillMoveData::HasValidData() const { return targetPlayerNumber() != 0 && destBlockNumber() != 0; }

// Gives 0 when either the teleport result or its player is missing, so callers need no null checks
// of their own.
uint32_t SkillMoveData::targetPlayerNumber() const {
  return teleportResult && teleportResult->teleportPlayer ? teleportResult->teleportPlayer->PlayerNumber : 0;
}

// The prison is the caster's own fort. All three must match: who is moved, who caused it, and a
// destination equal to the caster's base block.
bool SkillMoveData::IsPlayerMoveToPrison(const Player& casterPlayer, const Player& targetPlayer) const {
  return HasValidData() && targetPlayerNumber() == targetPlayer.PlayerNumber &&
         casterPlayerNumber == casterPlayer.PlayerNumber && destBlockNumber() == casterPlayer.BasecampBlockId;
}

// Puts the damage straight into the totals without adding a step. RecalculateSkillCalc would
// therefore wipe it, as it counts steps only.
SkillResultPtr SkillResult::Create(uint32_t casterNumber, int casterAP, int casterHP, int casterMP,
                                   const DamageData& damage) {
  auto result = std::make_shared<SkillResult>();
  result->casterNumber = casterNumber;
  result->casterAP = casterAP;
  result->casterHP = casterHP;
  result->casterMP = casterMP;
  result->totalCalcData.damage = damage;
  return result;
}

// Counts only steps in the Apply state. A skill that appears in the log just as an attack or a
// heal gives false.
bool SkillResult::HasAppliedSkill(uint32_t skillId) const {
  return FindAppliedSkillInfo([&](const AppliedSkill& step) {
           return step.skillID == skillId && step.appliedState == Apply;
         }) != nullptr;
}

// The first entry for the player is enough, since AddPlayerUsedResData keeps one for each. Any
// type other than AP or MP reads HP, and a player without an entry has used 0.
int SkillResult::GetUsedResValue(uint32_t playerNumber, UsedResType type) const {
  for (const auto& [number, used] : eachPlayersUsedRes) {
    if (number != playerNumber) continue;
    if (type == UsedResType::AP) return used.AP;
    return type == UsedResType::MP ? used.MP : used.HP;
  }
  return 0;
}

// Searches from the newest step and skips those that the attacker aimed at themselves.
AppliedSkillPtr SkillResult::FindLatestAttackInfo(uint32_t attackPlayerNumber) const {
  return FindLastOfAppliedSkillInfo([&](const AppliedSkill& step) {
    return step.casterPlayerNumber == attackPlayerNumber && step.targetPlayerNumber != attackPlayerNumber &&
           IsBlow(step);
  });
}

int SkillResult::GetLatestAttackDamage(uint32_t attackPlayerNumber) const {
  return DamageOfStep(FindLatestAttackInfo(attackPlayerNumber));
}

// Wider than the attack search above: harm without a motion and reversed heals also count as being
// hit. The latest hit on one player can thus be a different step from the other's latest attack.
AppliedSkillPtr SkillResult::FindLatestHitInfo(uint32_t hitPlayerNumber) const {
  return FindLastOfAppliedSkillInfo([&](const AppliedSkill& step) {
    return step.targetPlayerNumber == hitPlayerNumber && step.casterPlayerNumber != hitPlayerNumber &&
           (IsBlow(step) || HasState(step, {AttackNoMotion, ReverseHeal}));
  });
}

int SkillResult::GetLatestHitDamage(uint32_t hitPlayerNumber) const {
  return DamageOfStep(FindLatestHitInfo(hitPlayerNumber));
}

// The healer may be anyone, the player included, so the caster is not compared here.
AppliedSkillPtr SkillResult::FindLatestHealInfo(uint32_t healPlayerNumber) const {
  return FindLastOfAppliedSkillInfo([&](const AppliedSkill& step) {
    return step.targetPlayerNumber == healPlayerNumber && step.appliedState == Heal;
  });
}

// An empty result means that no step had this player as its target. Zeros can also come from a
// step that was run without finding the player in the cache.
std::optional<StatusResData> SkillResult::GetLatestRTStatusResData(uint32_t targetPlayerNumber) const {
  const AppliedSkillPtr last = FindLastOfAppliedSkillInfo(
      [&](const AppliedSkill& step) { return step.targetPlayerNumber == targetPlayerNumber; });
  return last ? last->rtTargetResData : std::nullopt;
}

// Steps may have no skill properties, hence the null test before the job is read.
AppliedSkillPtr SkillResult::FindAppliedSkillInfo(tables::SkillJob jobType) const {
  return FindAppliedSkillInfo(
      [&](const AppliedSkill& step) { return step.skillProp && step.skillProp->job == jobType; });
}

AppliedSkillPtr SkillResult::FindBasicAttackSkillInfo() const {
  return FindAppliedSkillInfo([](const AppliedSkill& step) { return step.appliedState == BasicAttack; });
}

bool SkillResult::IsBlockedFromSkillOrCard(const Player& targetPlayer) const {
  return HasEnemySkillBlockSkills(targetPlayer) || !GetAppliedSkillBlockedFromCard(targetPlayer).empty();
}

// Looks for steps cast by the owner. Either one applied a BlockAttack status effect, or one
// belongs to an AvoidAttack skill that the owner really has.
bool SkillResult::HasEnemySkillBlockSkills(const Player& skillOwner) const {
  const auto blocks = [&](const AppliedSkill& step) {
    if (step.casterPlayerNumber != skillOwner.PlayerNumber) return false;
    const ProcessStatusEffectPtr& effect = step.processStatusEffect;
    if (effect && effect->processType == ProcessStatusEffect::ProcessType::Apply &&
        effect->tableData->job == tables::StatusJob::BlockAttack)
      return true;
    return step.skillProp && step.skillProp->job == tables::SkillJob::AvoidAttack &&
           skillOwner.playerSkill.FindSkill(step.skillID);
  };
  return FindAppliedSkillInfo(blocks) != nullptr;
}

// Keeps only blows aimed at the defender; the card and damage tests are then left to
// IsStoppedByShield.
AppliedSkillList SkillResult::GetAppliedSkillBlockedFromCard(const Player& defenser) const {
  return FindAppliedSkillInfoAll([&](const AppliedSkill& step) {
    return step.targetPlayerNumber == defenser.PlayerNumber && IsBlow(step) && IsStoppedByShield(step);
  });
}

// Returns null when no step was hostile to another player, so a skill that only heals or helps its
// caster yields no attack data. Debuffs count as hostile even without damage.
AttackDataPtr SkillResult::CalculateAttackData(uint32_t casterPlayerNumber) const {
  const auto isHostile = [&](const AppliedSkill& step) {
    return step.targetPlayerNumber != casterPlayerNumber &&
           (IsBlow(step) ||
            HasState(step, {AttackNoHit, AttackNoStiff, AttackNoMotion, ReverseHeal, CastDebuf, CounterCastDebuf}));
  };
  if (!FindAppliedSkillInfo(isHostile)) return nullptr;

  auto attack = std::make_shared<AttackData>();
  attack->playerNumber = casterPlayerNumber;
  attack->attackerChangedHP = totalCalcData.changedAP - totalCalcData.returnDamage;
  // Adds up every step not aimed at the caster, including those that the hostile test would not
  // accept. Steps of 12 and 8 give 20. With several targets, the number kept is that of the last
  // such step.
  for (const AppliedSkillPtr& step : appliedSkillInfoList) {
    if (step->targetPlayerNumber == casterPlayerNumber) continue;
    attack->attackPoint += step->skillCalc.damage.totalDamage();
    attack->targetPlayerNumber = step->targetPlayerNumber;
  }
  return attack;
}

AppliedSkillPtr SkillResult::AddAppliedSkillInfo(uint32_t targetPlayerNumber, uint32_t skillId,
                                                 AppliedStateType appliedState, const tables::SkillProp* skillProp,
                                                 const SkillCalcData& skillCalcData, RealTimeDeltaStatCache* deltaCache,
                                                 uint32_t casterPlayerNumber, uint32_t baseAttackMotionSkillSlot) {
  AppliedSkillPtr step = AppliedSkill::NewSkill(casterPlayerNumber, targetPlayerNumber, skillId, appliedState,
                                                skillProp, skillCalcData, baseAttackMotionSkillSlot);
  // Runs before the push, so the count passed on does not yet include this step. Without a cache
  // the step is stored with no running stats, and the other CalculateRealTimeDeltaStat can fill
  // them in later.
  if (deltaCache) step->CalculateRealTimeDeltaStat(deltaCache, GetAppliedSkillCount());
  appliedSkillInfoList.push_back(step);
  return step;
}

// Takes the player's installs out of the log and hands them to the caller, so a second call finds
// none.
BlockStuffInstallResultList SkillResult::SeparateInstallBlockStuffResult(const Player& installPlayer) {
  const auto isInstall = [&](const AppliedSkill& step) {
    return step.appliedState == InstallBlockStuff && step.casterPlayerNumber == installPlayer.PlayerNumber;
  };
  BlockStuffInstallResultList installs;
  for (const AppliedSkillPtr& step : FindAppliedSkillInfoAll(isInstall))
    AppendAll(installs, step->blockStuffInstallResults);
  // Must follow the loop above: the results are read from the very steps that are removed here.
  // The same test serves both, so nothing is dropped without having been collected.
  RemoveAppliedSkillInfoAll(isInstall);
  return installs;
}

// Only the log changes. The totals still include the step until RecalculateSkillCalc is called.
void SkillResult::RemoveAppliedSkillInfo(const AppliedSkillPtr& appliedSkill) {
  RemoveFirst(appliedSkillInfoList, appliedSkill);
}

// Replays the log in order, numbering from 0. Each step builds on what the previous one left in
// the cache, so starting from a cache that already holds these steps would apply them twice.
void SkillResult::CalculateRealTimeDeltaStat(RealTimeDeltaStatCache* cache) {
  int index = 0;
  for (const AppliedSkillPtr& step : appliedSkillInfoList) step->CalculateRealTimeDeltaStat(cache, index++);
}

// The returned move is the same object that sits in the list, so later changes to it are seen
// there. The target is kept by pointer and must outlive the move.
SkillMoveDataPtr SkillResult::AddSkillMoveDataTemporary(const Player& caster, Player& target,
                                                        uint32_t destBlockNumber) {
  auto move = std::make_shared<SkillMoveData>();
  move->casterPlayerNumber = caster.PlayerNumber;
  move->teleportResult =
      std::make_shared<TeleportResult>(TeleportResult{.teleportPlayer = &target, .destBlockNum = destBlockNumber});
  skillMoveDataList.push_back(move);
  return move;
}

// Copies the handles, not the steps. Both results then share the same steps, and a change through
// one shows in the other.
void SkillResult::CopyListData(const SkillResult& source) {
  AppendAll(appliedSkillInfoList, source.appliedSkillInfoList);
}

// Starts again from zero and sums the steps, so anything put into the totals by other means is
// lost.
void SkillResult::RecalculateSkillCalc() {
  totalCalcData = {};
  for (const AppliedSkillPtr& step : appliedSkillInfoList) totalCalcData = totalCalcData + step->skillCalc;
}

// The other result's steps go after this one's, which makes them the later ones for every search
// for the latest. A null argument changes nothing.
void SkillResult::CombineResult(const SkillResultPtr& other) {
  if (!other) return;
  totalCalcData.CombineResult(other->totalCalcData);
  AppendAll(skillMoveDataList, other->skillMoveDataList);
  CopyListData(*other);
  for (const auto& [number, used] : other->eachPlayersUsedRes) AddPlayerUsedResData(number, used);
  if (statusEffectResult) {
    statusEffectResult->CombineResult(other->statusEffectResult);
  } else {
    // With nothing to merge into, the other's status effects are adopted as they are, by handle.
    statusEffectResult = other->statusEffectResult;
  }
}

// Keeps one entry per player, which GetUsedResValue relies on. Further use by the same player is
// combined into that entry instead of being appended.
void SkillResult::AddPlayerUsedResData(uint32_t playerNumber, const StatusResData& data) {
  if (auto* entry = FindIf(eachPlayersUsedRes, [&](const auto& used) { return used.first == playerNumber; })) {
    entry->second.Combine(data);
  } else {
    eachPlayersUsedRes.emplace_back(playerNumber, data);
  }
}

// Skips a null argument. The nested results are merged, while the two lists of board changes are
// only appended, so duplicates remain.
void LevelModifyResult::CombineResult(const LevelModifyResultPtr& other) {
  if (!other) return;
  MergeInto(skillResult, other->skillResult);
  MergeInto(seResult, other->seResult);
  AppendAll(skillLevModifyBSResults, other->skillLevModifyBSResults);
  AppendAll(levelUpModifyBSResults, other->levelUpModifyBSResults);
}

// An unknown slot reads as 0 instead of failing, the same value as a slot without changes.
int LevelMultipleModifyResult::GetSkillLevelModifyPoints(uint32_t slotNumber) const {
  return IsSkillSlot(slotNumber) ? skillLevelModifyData[slotNumber - 1] : 0;
}

void LevelMultipleModifyResult::SetSkillLevelModifyPoints(uint32_t slotNumber, int points) {
  if (IsSkillSlot(slotNumber)) skillLevelModifyData[slotNumber - 1] = points;
}

// Adds to what is there: slot 2 with 1 point, given 2 more, ends with 3 at index 1. For an unknown
// slot the read gives 0 and the write is ignored, so nothing changes.
void LevelMultipleModifyResult::AddSkillLevelModifyPoints(uint32_t slotNumber, int points) {
  SetSkillLevelModifyPoints(slotNumber, GetSkillLevelModifyPoints(slotNumber) + points);
}

}  // namespace orvane::rules
