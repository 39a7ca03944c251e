/*
 * Holds one skill of a player at its current level and turns a trigger into calculated steps of a
 * run. ProcessEvent hands the trigger to ApplySkill, which activates the skill if needed, finds
 * property and target, passes the gates, notes the cost, draws, and only then calculates and
 * records. A failed draw gives a second chance under a timing of its own. Values are built from
 * the level's number, then bonuses, then the game amount the property refers to. Activation and
 * level last in the skill, while the rest goes into the run's result.
 */
#include "rules/skills/skill_info.h"

#include <algorithm>
#include <cstdlib>

#include "core/lists.h"
#include "core/numbers.h"
#include "core/random.h"
#include "rules/board/map_data_file.h"
#include "rules/player/player.h"
#include "rules/skills/skill_condition_check.h"
#include "rules/skills/skill_run.h"
#include "rules/skills/skill_values.h"

namespace orvane::rules {
namespace {

using BonusDest = tables::SkillDataTable::BonusDestType;

// The lowest value a BreezeTrapCounter based on damage may reach; it stands for the whole hit.
constexpr int kWholeHitPercent = -100;

// None is a real outcome: ApplySkill then records no step for the property, though its calculation
// still enters the totals.
AppliedStateType CheckStateTypeFromProcessType(tables::SkillDataTable::ApplyProcessType process) {
  using enum tables::SkillDataTable::ApplyProcessType;
  switch (process) {
    case Apply: return AppliedStateType::Apply;
    case SelfHit: return AppliedStateType::SelfHit;
    case Attack: return AppliedStateType::Attack;
    case AttackNoStiff: return AppliedStateType::AttackNoStiff;
    case AttackNoMotion: return AppliedStateType::AttackNoMotion;
    case AttackNoMotionNoHit: return AppliedStateType::AttackNoMotionNoHit;
    case CounterAttack: return AppliedStateType::CounterAttack;
    case Heal: return AppliedStateType::Heal;
    case CastDebuf: return AppliedStateType::CastDebuf;
    case InstallBlockStuff: return AppliedStateType::InstallBlockStuff;
    case RemoveBlockStuff: return AppliedStateType::RemoveBlockStuff;
    case NoHit: return AppliedStateType::AttackNoHit;
    case Activate: return AppliedStateType::Activate;
    case Deactivate: return AppliedStateType::Deactivate;
    case BasicAttack: return AppliedStateType::BasicAttack;
    case CounterCastDebuf: return AppliedStateType::CounterCastDebuf;
    default: return AppliedStateType::None;
  }
}

int CombineWithEntity(const tables::SkillProp& prop, int entityValue, int levelValue) {
  const int value = CalcUnit(entityValue, levelValue, prop.decimalPointType, prop.minMaxValueType, prop.minMaxRefValue,
                             prop.calcUnit);
  // The floor applies to the combined value and not to the card count, so a result of 0 becomes 1
  // and other results stay as they are.
  return prop.entity == SkillEntity::CasterMagicCardNumberNoZero && value == 0 ? 1 : value;
}

// No value means that the property is free. A resource other than HP, AP or MP gives an empty
// cost, which is still noted as a payment.
std::optional<StatusResData> UsageCostOf(const tables::SkillPropTuple& tuple) {
  const int amount = tuple.skillChangableData.changeResValue;
  switch (tuple.skillProp->changeResType) {
    case SkillEntity::None: return std::nullopt;
    case SkillEntity::HP: return StatusResData{.HP = amount};
    case SkillEntity::AP: return StatusResData{.AP = amount};
    case SkillEntity::MP: return StatusResData{.MP = amount};
    default: return StatusResData{};
  }
}

// A missing effect and a negative stack both count as 0, so the stack can only raise the value it
// is added to.
int StackOfNamedEffect(const tables::SkillProp& prop, const Player& carrier) {
  const auto effect = carrier.playerStatusEffectController.FindStatusEffectElemWithID(prop.GetJobAssistToUInt());
  return effect ? std::max(effect->GetCurrentStackValue(), 0) : 0;
}

SkillCalcData SkillDamageOf(int amount) { return {.damage = DamageData::NewSkillDamage(amount)}; }

}  // namespace

// The skill keeps pointers into the table data and a reference to its player, so both have to
// outlive it. The properties go in with empty values first, because SetLevel fills only those
// already in the list.
SkillInfo::SkillInfo(const tables::SkillData& data, Player& caster) : curSkillData(&data), m_caster(caster) {
  for (const tables::SkillProp* prop : data.properties) m_curSkillTuples.push_back({prop, {}});
  SetLevel(1);
}

uint32_t SkillInfo::SlotNumber() const { return m_caster.characterInfo->FindSkillSlotNumber(id()); }

bool SkillInfo::CanLevelUp() const { return currentLevel < tables::kMaxSkillLevel; }

// One property that knows the level is enough for the whole skill to move to it. If none does, the
// level and all values stay and false is returned. Gear is worked into the copied values here, so
// a change of equipment shows only after the next call.
bool SkillInfo::SetLevel(uint32_t level) {
  const auto gear = m_caster.FindEquipBonus(tables::EquipmentTable::EquipType::SKILL, id());
  bool isChanged = false;
  for (tables::SkillPropTuple& tuple : m_curSkillTuples) {
    const auto* values = tuple.skillProp->FindChangableDataByLevel(level, m_caster.UsesEventSkillValues());
    // A property that lacks the level keeps the values of the old one.
    if (!values) continue;
    // Gear helps only the properties it is linked to; the others get the plain values of the
    // level.
    const bool isGeared = gear && Contains(gear->linkedSkillSubIds, tuple.skillProp->subID);
    tuple.skillChangableData = values->CloneWithEquipData(isGeared ? &*gear : nullptr);
    isChanged = true;
  }
  if (isChanged) currentLevel = level;
  return isChanged;
}

bool SkillInfo::ListensTo(SkillTiming timing) const {
  // Before activation the properties do not matter, even if one of them has this timing.
  return m_didActivate ? FindPropTupleWithTiming(timing) != nullptr : timing == curSkillData->enableType;
}

// Null when no property has the timing, a normal case that callers have to test.
const tables::SkillPropTuple* SkillInfo::FindPropTupleWithTiming(SkillTiming timing) const {
  return FindIf(m_curSkillTuples, [&](const auto& tuple) { return tuple.skillProp->applyTimingType == timing; });
}

const tables::SkillPropTuple* SkillInfo::FindPropTupleByJobType(SkillJob job) const {
  return FindIf(m_curSkillTuples, [&](const auto& tuple) { return tuple.skillProp->job == job; });
}

const tables::SkillPropTuple* SkillInfo::FindPropTupleByPredicate(const PropTest& test) const {
  // The test is handed on by reference, which spares a copy of it.
  return FindIf(m_curSkillTuples, std::cref(test));
}

int SkillInfo::CalcValue(const Player* target, const SkillResult* result, const tables::SkillPropTuple& tuple,
                         SkillProcessTiming timing) const {
  const tables::SkillProp& prop = *tuple.skillProp;
  // The bonus is applied to the level's number before the game amount comes in, so it is scaled
  // along with it when the unit multiplies.
  const int value = ApplyBonus(prop, m_caster, BonusDest::SkillValue1, timing, tuple.skillChangableData.skillValue);
  return CombineWithEntity(prop, GetEntityValue(prop, m_caster, target, result), value);
}

int SkillInfo::CalcValue2(const Player* target, const SkillResult* result, const tables::SkillPropTuple& tuple,
                          SkillProcessTiming timing) const {
  const tables::SkillProp& prop = *tuple.skillProp;
  const int value = ApplyBonus(prop, m_caster, BonusDest::SkillValue2, timing, tuple.skillChangableData.skillValue2);
  // Same course as CalcValue, but with the second number and its own bonus destination; the game
  // amount is the same for both.
  return CombineWithEntity(prop, GetEntityValue(prop, m_caster, target, result), value);
}

// Here the amount is read with the help of the run's result, so the value depends on the steps
// recorded before. Calling it earlier or later in a run can give another number.
int SkillInfo::CalcValueFromSkillResult(const Player* target, const SkillRun& run,
                                        const tables::SkillPropTuple& tuple) const {
  const tables::SkillProp& prop = *tuple.skillProp;
  // The limit below works on the value after bonuses: a number that they bring to -130 is cut to
  // -100, while -80 stays.
  int value = ApplyBonus(prop, m_caster, BonusDest::SkillValue1, run.timing, tuple.skillChangableData.skillValue);
  // Soaking up more than the whole hit would heal.
  if (prop.job == SkillJob::BreezeTrapCounter && prop.entity == SkillEntity::Damage)
    value = std::max(value, kWholeHitPercent);
  return CombineWithEntity(prop, GetEntityValueFromSkillResult(prop, m_caster, target, *run.result), value);
}

std::vector<uint32_t> SkillInfo::GetApplyRangeWithType(tables::SkillDataTable::ApplyRangeType type, int range) const {
  using enum tables::SkillDataTable::ApplyRangeType;
  constexpr RangeFilter kOthers{.exceptTarget = true};
  const MapDataFile& board = m_caster.gameData().mapData();
  const Player* enemy = m_caster.GetEnemyPlayer();
  const uint32_t here = m_caster.BlockNumber;
  // Without an enemy, block 0 is passed on in place of its base.
  const uint32_t enemyBase = enemy ? enemy->BasecampBlockId : 0;
  switch (type) {
    case AroundCasterTotal: return board.GetBlockNumbersNearByTotal(here, range, kOthers);
    case AroundCasterRange: return board.GetBlockNumbersNearByRange(here, range, kOthers);
    case AroundCasterBaseRange: return board.GetBlockNumbersNearByRange(m_caster.BasecampBlockId, range, kOthers);
    case AroundEnemyBaseRange: return board.GetBlockNumbersNearByRange(enemyBase, range, kOthers);
    // The forward ranges ask for one more than the table's number, so a range of 2 asks for 3; the
    // backward ranges pass the number unchanged.
    case ForwardCaster: return board.GetBlockNumbersFront(here, range + 1);
    case BackwardCaster: return board.GetBlockNumbersBack(here, range);
    // This type does not use the range number at all.
    case OppositeSide:
      return board.GetBlockNumbersOppositeEdge(here, VertexSrcCondition::NoContain,
                                               VertexDestCondition::ContainEdgeOnly);
    case BackwardEnemy: return board.GetBlockNumbersBack(enemy ? enemy->BlockNumber : 0, range);
    case ForwardEnemyBase: return board.GetBlockNumbersFront(enemyBase, range + 1, kOthers);
    case BackwardEnemyBase: return board.GetBlockNumbersBack(enemyBase, range, kOthers);
    // An unlisted type gives no blocks, so a range condition that uses it cannot pass.
    default: return {};
  }
}

// Only a failed draw leads to a second try; a failed gate, a wrong timing or a missing target ends
// the event. There is no third try, even if the consolation has a draw of its own and fails it.
SkillInfoEventResult SkillInfo::ProcessEvent(SkillRun& run, const SkillTrigger& trigger) {
  const ApplySkillResult first = ApplySkill(run, trigger);
  if (first.resultType != ApplySkillResultType::FailedProbability) return {first.appliedSkill, trigger.timing};
  // Only the assigned player is carried over. The assist value and monster level of the first
  // trigger do not reach the consolation property.
  const SkillTrigger consolation{SkillTiming::OnSkillFailedWithProbability, trigger.assignedPlayer};
  const ApplySkillResult retry = ApplySkill(run, consolation);
  // The consolation timing is reported only if its property succeeded. Callers look up the
  // property by this timing to learn which job was done, so the original one would point them to
  // the property that failed.
  return {retry.appliedSkill, retry.resultType == ApplySkillResultType::Success ? consolation.timing : trigger.timing};
}

// The order of steps matters: activation comes before the property, the gates before the cost, and
// the cost before the draw. The result type tells how far the attempt came.
ApplySkillResult SkillInfo::ApplySkill(SkillRun& run, const SkillTrigger& trigger) {
  using enum ApplySkillResultType;
  AppliedSkillPtr record;
  if (!m_didActivate) {
    if (trigger.timing != curSkillData->enableType) return {FailedEnableTiming, nullptr};
    // The skill stays active from here on, even if a gate or the draw stops this very trigger.
    m_didActivate = true;
    record = AddAppliedSkillInfo(run, m_caster, AppliedStateType::Activate, nullptr, {});
  }
  const tables::SkillPropTuple* tuple = FindPropTupleWithTiming(trigger.timing);
  // A trigger that only activated the skill still hands back the activation step, so callers see
  // that something happened.
  if (!tuple) return {FailedPropTiming, record};
  const tables::SkillProp& prop = *tuple->skillProp;
  const Player* target = CheckTargetPlayer(trigger.assignedPlayer, prop.applyPlayersType);
  if (!target) return {FailedNonTarget, nullptr};
  // A closed gate costs nothing, since the payment is noted only further down.
  if (const auto gate = CheckGates(run, trigger, *tuple, *target); gate != Success) return {gate, nullptr};

  // The cost is paid for the attempt, whatever the draw.
  const std::optional<StatusResData> cost = UsageCostOf(*tuple);
  // The cost is noted in the run, where the MP condition of later skills takes it into account.
  if (cost) run.result->AddPlayerUsedResData(m_caster.PlayerNumber, *cost);
  if (!CheckProbability(run, *tuple)) return {FailedProbability, record};

  const SkillCalcData calc = Apply(run, *target, *tuple, trigger.monsterLevel);
  // An empty calculation is left out of the totals; the step itself may still be recorded below.
  if (calc != SkillCalcData{}) run.result->totalCalcData.CombineResult(calc);
  // A property without a state still returns Success, but with a null record unless this trigger
  // also activated the skill.
  if (const auto state = CheckStateTypeFromProcessType(prop.applyProcess); state != AppliedStateType::None) {
    record = AddAppliedSkillInfo(run, *target, state, &prop, calc);
    if (prop.replaceBasicAttackTiming == tables::SkillDataTable::ReplaceTimingType::AtApply)
      ClaimBasicAttackMotion(*run.result);
  }
  // The step carries its cost too. If the property left no step of its own, the cost goes to the
  // activation step.
  if (record && cost) record->usedResData = cost;
  return {Success, record};
}

void SkillInfo::ClaimBasicAttackMotion(SkillResult& result) const {
  const AppliedSkillPtr basic = result.FindBasicAttackSkillInfo();
  // Only a basic attack by this skill's own caster may be claimed, not one that the opponent made
  // in the same run.
  if (!basic || basic->casterPlayerNumber != m_caster.PlayerNumber) return;
  // The highest slot wins, whatever the order of the skills: after slot 2 has claimed the motion,
  // slot 1 leaves it at 2 and slot 3 raises it to 3.
  basic->baseAttackMotionSkillSlot = std::max(basic->baseAttackMotionSkillSlot, SlotNumber());
}

// All resolves to the caster, just like Me. Null means that there is no enemy, no assigned player
// or no known type, and ApplySkill ends the attempt on it.
Player* SkillInfo::CheckTargetPlayer(Player* assignedPlayer, tables::SkillDataTable::ApplyPlayersType type) const {
  using enum tables::SkillDataTable::ApplyPlayersType;
  switch (type) {
    case Me:
    case All: return &m_caster;
    case Enemy: return m_caster.GetEnemyPlayer();
    case Assigned: return assignedPlayer;
    default: return nullptr;
  }
}

ApplySkillResultType SkillInfo::CheckGates(const SkillRun& run, const SkillTrigger& trigger,
                                           const tables::SkillPropTuple& tuple, const Player& target) const {
  using enum ApplySkillResultType;
  const auto isSilenced = [](const Player& player) {
    return player.playerStatusEffectController.FindStatusEffectElemWithIgnoreSkill() != nullptr;
  };
  // The first gate that fails gives the reason, so the order decides which one is reported.
  if (!tuple.skillProp->CheckApplyTimingAssistValue(trigger.timing, trigger.assistValue))
    return FailedTimingAssistValue;
  if (isSilenced(m_caster)) return FailedSEIgnoreSkill;
  // For OnDamage the target has to be free and able to use skills too; at other timings its state
  // does not matter here.
  if (trigger.timing == SkillTiming::OnDamage && (target.IsInPrison() || isSilenced(target)))
    return FailedSEIgnoreSkill;
  return CheckSkillCondition(run, m_caster, target, *this, tuple) ? Success : FailedSkillCondition;
}

// A status effect that favours this skill has its own draw first.
bool SkillInfo::CheckProbability(const SkillRun& run, const tables::SkillPropTuple& tuple) const {
  const auto favour =
      m_caster.playerStatusEffectController.FindStatusEffectElemWithJob(StatusJob::ChangePerAndCritical);
  // The two draws are separate chances. With a favour of 30 percent and a probability of 50, the
  // skill fails in 0.7 * 0.5 of the cases and so passes in 65 percent. An effect meant for another
  // skill causes no extra draw.
  if (favour && favour->data->applyValueSkillID == id() && CheckPercentPassed(favour->GetCurrentApplyValue(), run.game))
    return true;
  const int percent =
      ApplyBonus(*tuple.skillProp, m_caster, BonusDest::Probability, run.timing, tuple.skillChangableData.probability);
  return CheckPercentPassed(percent, run.game);
}

// This only calculates; the caller adds the outcome to the run. A job that is not listed gives an
// empty calculation.
SkillCalcData SkillInfo::Apply(const SkillRun& run, const Player& target, const tables::SkillPropTuple& tuple,
                               int monsterLevel) const {
  using enum SkillJob;
  const tables::SkillProp& prop = *tuple.skillProp;
  const int value = CalcValueFromSkillResult(&target, run, tuple);
  switch (prop.job) {
    // The monster's level is added on top: a value of 5 at level 2 heals 7. Of the other jobs,
    // only AddAP does the same.
    case AddHP: return {.changedHP = value + monsterLevel};
    case AbsorbHP:
    case CombineHeal: return {.changedHP = value};
    case AddAP:
      // The level's number travels on as a percentage, without bonuses and without the player's AP
      // worked in.
      if (prop.entity == SkillEntity::AP && prop.calcUnit == CalcUnitType::Percent)
        return {.changedAPPercent = tuple.skillChangableData.skillValue};
      return {.changedAP = value + monsterLevel};
    case StatusEffectCancelWithAddAP: return {.changedAP = value};
    // The sign is dropped, so a table value of -3 and one of 3 both return 3.
    case ReturnDamage: return {.returnDamage = std::abs(value)};
    case BreezeTrapCounter: return {.damage = DamageData::NewTrapDamage(value)};
    case AddDamageWithPrison: return {.damage = DamageData::NewSkillDamage(value), .prison = true};
    case AddDamageWithLevelUp: return {.damage = DamageData::NewSkillDamage(value), .changedLVUP = true};
    // The value counts per step of distance at the moment of the calculation: 2 at distance 3
    // gives 6, and distance 0 gives no damage.
    case AddDamageByHunt: return SkillDamageOf(value * m_caster.DistanceTo(target));
    // The stacks are those on the target, not on the caster: a value of 4 with 2 stacks gives 6.
    case RangerArrowRain: return SkillDamageOf(value + StackOfNamedEffect(prop, target));
    case CombineBaseAttackWithBlockStuff:
    case AddDamage:
    case AddDamageByOwl:
    case AddDamageByPillCard:
    case AddDamageByOneRightCard:
    case DecreaseAttack:
    case DecreaseAttackOrBlock:
    case CombineBaseAttack:
    case CombineBaseAttackWithMoveFront:
    case BoomerangAttack:
    case GunnerDoubleShot: return SkillDamageOf(value);
    default: return {};
  }
}

AppliedSkillPtr SkillInfo::AddAppliedSkillInfo(SkillRun& run, const Player& target, AppliedStateType state,
                                               const tables::SkillProp* prop, const SkillCalcData& calc) const {
  AppliedSkillPtr record =
      run.result->AddAppliedSkillInfo(target.PlayerNumber, id(), state, prop, calc, &run.delta, m_caster.PlayerNumber);
  // An activation step has no property, so that is tested before the motion flag is read.
  if (prop && prop->isSpecialMotion) record->specialMotion = GetSpecialMotionTypeWithSlot(SlotNumber());
  return record;
}

}  // namespace orvane::rules
