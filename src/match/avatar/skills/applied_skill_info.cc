/*
 * Turns the steps of a skill result into queue entries for one avatar and hands them out from the
 * front. SetInfo asks RoleOf whether and how the avatar shows a step, lets EntryOf copy the step's
 * data, and attaches the skill found in the tables. Entries leave in the order of the result's
 * list and are shared pointers, so they can outlive their place in the queue. The ProcessInfo
 * methods then work on a single entry, to pick the attacker's skill or to play a shield card
 * before the fight goes on.
 */
#include "match/avatar/skills/applied_skill_info.h"

#include "client/assets/client_tables.h"
#include "match/avatar/game_player.h"
#include "match/avatar/skills/show.h"
#include "rules/events/card_use_data.h"
#include "rules/events/status_effect_result.h"

namespace orvane::match {
namespace {

/// How an avatar shows a step, if it does.
struct StepRole {
  bool isKept = false;
  AppliedSkillInfo::ProcessType type{};
  AppliedSkillInfo::ProcessTiming timing = AppliedSkillInfo::ProcessTiming::All;
};

// Judges a step from the side of one avatar. With caster 1 and target 2, a Heal is kept for player
// 2 and dropped for player 1, while a BasicAttack is kept for both. Cases that name no timing get
// All, so whichever phase asks first may take the entry.
StepRole RoleOf(const rules::AppliedSkill& step, uint32_t playerNumber) {
  using State = rules::AppliedStateType;
  using Type = AppliedSkillInfo::ProcessType;
  constexpr auto kOwnMotion = AppliedSkillInfo::ProcessTiming::Attack;
  const bool isCaster = step.casterPlayerNumber == playerNumber;
  const bool isTarget = step.targetPlayerNumber == playerNumber;

  switch (step.appliedState) {
    case State::Activate: return {isTarget, Type::Activate};
    case State::Apply: return {true, step.skillCalc.returnDamage != 0 ? Type::CounterAttack : Type::Apply};
    case State::Deactivate: return {isTarget, Type::Deactive};
    case State::BasicAttack: return {true, Type::BaseAttack};
    case State::AttackNoHit: return {isCaster, Type::AttackNoHit, kOwnMotion};
    case State::AttackNoStiff: return {true, Type::AttackNoStiff};
    case State::AttackNoMotion: return {true, Type::AttackNoMotion};
    case State::AttackNoMotionNoHit: return {isCaster, Type::AttackNoMotionNoHit, kOwnMotion};
    case State::CounterAttack: return {true, Type::CounterAttack};
    case State::Heal: return {isTarget, Type::Heal, kOwnMotion};
    case State::ReverseHeal: return {isTarget, Type::ReverseHeal, kOwnMotion};
    case State::CastDebuf:
      // A debuff on oneself has a single avatar to show it, in its Attack phase. Otherwise the
      // step is kept without being tied to a phase.
      if (step.casterPlayerNumber == step.targetPlayerNumber) return {isCaster, Type::CastDebuf, kOwnMotion};
      return {true, Type::CastDebuf};
    case State::CounterCastDebuf: return {true, Type::CounterCastDebuf};
    case State::InstallBlockStuff: return {isTarget, Type::InstallBlockStuff};
    case State::RemoveBlockStuff: return {isCaster, Type::RemoveBlockStuff, kOwnMotion};
    case State::MagicCounter: return {true, Type::MagicCounter};
    case State::SelfHit: return {true, Type::SelfHit, kOwnMotion};
    case State::StatusEffectApply:
      // The owner of the effect counts here, not the caster or the target. Without an effect the
      // step is dropped.
      return {step.processStatusEffect && step.processStatusEffect->ownerNumber == playerNumber,
              Type::StatusEffectApply};
    case State::StatusEffectModified: return {true, Type::StatusEffectModified};
    default: return {true, Type::Attack};
  }
}

ProcessInfo EntryOf(const rules::AppliedSkill& step, const StepRole& role) {
  return {
      .processType = role.type,
      .processTiming = role.timing,
      .casterPlayerNumber = step.casterPlayerNumber,
      .targetPlayerNumber = step.targetPlayerNumber,
      .baseAttackSlotNumber = step.baseAttackMotionSkillSlot,
      .skillCalcData = step.skillCalc,
      .skillJobArgument = step.jobArgument,
      .targetResData = step.rtTargetResData.value_or(rules::StatusResData()),
      .cardUseData = step.cardUseData,
      .processStatusEffect = step.processStatusEffect,
      .addStatusEffectTiming = step.addStatusEffectTiming,
      .blockStuffInstallResults = step.blockStuffInstallResults,
      .blockStuffRemoveResults = step.blockStuffRemoveResults,
      .blockStuffAttackResults = step.blockStuffAttackResults,
      .damageBlockType = step.damageBlockType,
      .spentCoins = step.spentCoins,
      .additionalEffect = step.additionalEffectPath,
  };
}

}  // namespace

void AppliedSkillInfo::SetInfo(const GamePlayer* player, const rules::SkillResultPtr& skillResult) {
  if (!skillResult) return;
  for (const rules::AppliedSkillPtr& step : skillResult->appliedSkillInfoList) {
    const tables::SkillData* skill = Tables().skillDataTable().FindSkill(step->skillID);
    const StepRole role = RoleOf(*step, player->PlayerNumber());
    // Skill ID 0 stands for a step without a skill, which is queued with empty skillInfos. Another
    // ID that the tables lack drops the whole step: of IDs 0, 7 and an unknown 99, the first two
    // get entries.
    if (!role.isKept || (!skill && step->skillID != 0)) continue;

    ProcessInfo& entry = *processInfos.emplace_back(std::make_shared<ProcessInfo>(EntryOf(*step, role)));
    if (!skill) continue;
    const auto slot = static_cast<uint32_t>(player->player->characterInfo->FindSkillSlotNumber(step->skillID));
    entry.skillInfos.push_back({step->appliedState, slot, step->specialMotion, skill, step});
  }
}

// The pointer leads into the first entry. Once that is popped, it stays valid only while somebody
// still holds the entry.
const SkillInfo* AppliedSkillInfo::RepresentSkillInfo() const {
  const ProcessInfoPtr first = GetFirstProcessInfo();
  return first && !first->skillInfos.empty() ? &first->skillInfos.front() : nullptr;
}

AppliedSkillInfo::ProcessType AppliedSkillInfo::GetFirstProcessType() const {
  return HasAppliedSkill() ? processInfos.front()->processType : ProcessType::None;
}

ProcessInfoPtr AppliedSkillInfo::PopProcessInfo() {
  ProcessInfoPtr first = GetFirstProcessInfo();
  if (first) processInfos.erase(processInfos.begin());
  return first;
}

ProcessInfoPtr AppliedSkillInfo::PopProcessInfoWithTiming(ProcessTiming processTiming) {
  // With a Hit entry in front, asking for Attack gives null and leaves the queue as it was.
  return HasAppliedSkill() && processInfos.front()->CheckProcessTiming(processTiming) ? PopProcessInfo() : nullptr;
}

const SkillInfo* ProcessInfo::ExtractAttackerSkillInfo(const GamePlayer* attacker) const {
  if (!attacker) return nullptr;
  const uint32_t number = attacker->PlayerNumber();
  const SkillInfo* best = nullptr;
  for (const SkillInfo& skill : skillInfos) {
    const rules::AppliedSkill& step = *skill.appliedSkill;
    if (step.targetPlayerNumber != number && step.casterPlayerNumber != number) continue;
    // Strictly greater, so the earlier skill wins a tie: slots 1, 3, 3 give the second one. The
    // first match is taken whatever its slot, so slot 0 can win too.
    if (!best || skill.skillSlotNumber > best->skillSlotNumber) best = &skill;
  }
  return best;
}

void ProcessInfo::ProcessShieldCardBlock(GamePlayer* gamePlayer, Action onSuccessBlock, Action onFailedBlock) const {
  const tables::ActionCardData* card = cardUseData ? cardUseData->tableData() : nullptr;
  const bool isBlocked = damageBlockType == rules::DamageBlockType::BlockByCard;
  const bool isGold = card && card->action == tables::CardAction::GoldShield;
  const bool isPlain = card && card->action == tables::CardAction::Shield;
  const Action outcome = isBlocked ? std::move(onSuccessBlock) : std::move(onFailedBlock);

  // A gold shield is paid for and raised even when the coins were too few to stop the hit.
  if (isGold) gamePlayer->AddCoin(-spentCoins, true);
  // With no shield to raise, the outcome is called at once: no card, another kind of card, or a
  // plain shield that did not block. Past this line the card is not null, since isGold and isPlain
  // both require one.
  if (!isGold && !(isPlain && isBlocked)) return outcome();
  show::AttachEffect(*gamePlayer, card->firstEffectPrefab, outcome);
}

}  // namespace orvane::match
