/*
 * Turns each moment of a turn into a skill result. An entry method opens one SkillRun, offers a
 * timing to the player's skills through CheckSkills, and lets whoever was hit answer before it
 * hands back run.result. The run is the shared state: later steps read what earlier ones recorded,
 * so the order of attack, refresh, defence and follow-up has to stay. Some entries return null
 * when nothing acted, while others return the result regardless, and callers have to know which
 * kind they use.
 */
#include "rules/events/behaviour_result.h"
#include "rules/events/card_use_data.h"
#include "rules/player/player.h"
#include "rules/skills/jobs/skill_jobs.h"
#include "rules/skills/player_skill.h"
#include "rules/skills/skill_run.h"
#include "tables/match/block_stuff_data_table.h"

// Every moment at which skills act, other than a direct attack.
namespace orvane::rules {
namespace {

// Each phase of the turn end has three timings in a row.
enum class TurnEndPart { Main, AttackDebuf, AdditionalAttack };

// The timing is found by arithmetic, so the SkillTiming values from OnTurnEnd onwards have to stay
// consecutive, phase by phase, in the order of TurnEndPart. A phase of value 1 with AttackDebuf
// gives OnTurnEnd + 3 * 1 + 1, the fourth value after OnTurnEnd. A value inserted in between would
// shift the later ones without a compile error.
SkillTiming GetTurnEndApplyTimingType(TurnEndSkillResultType phase, TurnEndPart part) {
  constexpr int kPartsInPhase = 3;
  return static_cast<SkillTiming>(ToUnderlying(SkillTiming::OnTurnEnd) + kPartsInPhase * ToUnderlying(phase) +
                                  ToUnderlying(part));
}

// The timings at which a skill is offered a hit; the second is tried only when it did not act at the first.
std::pair<SkillTiming, std::optional<SkillTiming>> DamageTimingsOf(SkillProcessTiming source) {
  switch (source) {
    case SkillProcessTiming::Trap:
    case SkillProcessTiming::AttackBlockStuffAsTrap: return {SkillTiming::OnBlockDamage, SkillTiming::OnDamage};
    case SkillProcessTiming::AttackBaseSkill: return {SkillTiming::OnBaseSkillDamage, SkillTiming::OnDamage};
    // Here the general timing comes first and the special one is the fallback, the reverse of the
    // cases above.
    case SkillProcessTiming::MonsterBattleFail: return {SkillTiming::OnDamage, SkillTiming::OnDamageByMonster};
    default: return {SkillTiming::OnDamage, std::nullopt};
  }
}

// The property is looked up by the timing the event reports, not by the one that was offered.
// After a failed draw the two can differ, and the job has to be that of the property which really
// acted. A skill that merely became active has no property for the timing and gives false.
bool DidJob(const SkillInfo& skill, const SkillInfoEventResult& event, SkillJob job) {
  const auto* tuple = event.appliedSkill ? skill.FindPropTupleWithTiming(event.timingType) : nullptr;
  return tuple && tuple->skillProp->job == job;
}

}  // namespace

// Most moments concern no skill, and then need no run at all.
bool PlayerSkill::MayAct(SkillTiming timing) const {
  // A skill that is not active yet listens only for its enabling timing, so a moment that would do
  // no more than activate a skill also passes.
  const auto listens = [&](const SkillInfo* skill) { return skill->ListensTo(timing); };
  return std::ranges::any_of(m_skillsApplyOrder, listens) && !m_owner.IsInPrison() && !m_gameData.DidGameEnd();
}

// Null means that neither timing acted; one of them is enough for a result.
SkillResultPtr PlayerSkill::GenSkillResult_TurnStart(const Conditions& conditions) {
  if (!MayAct(SkillTiming::OnTurnStart) && !MayAct(SkillTiming::OnTurnStart2)) return nullptr;
  SkillRun run(m_owner, SkillProcessTiming::TurnStart, conditions);
  Player* enemy = m_owner.GetEnemyPlayer();
  // The two outcomes are stored before they are combined. Joining the calls directly with || would
  // skip the second timing whenever the first one acted.
  const bool actedFirst = CheckSkills(run, enemy, {SkillTiming::OnTurnStart});
  const bool actedSecond = CheckSkills(run, enemy, {SkillTiming::OnTurnStart2});
  if (const AppliedSkillPtr hit = run.result->FindBasicAttackSkillInfo(); hit && enemy) {
    run.Refresh();
    enemy->playerSkill.Defend(run, hit, m_owner);
    // The enemy's answer may have cost the owner HP in turn, and the owner then gets a card
    // defence of its own.
    if (run.DeltaHP(m_owner) < 0) CalcDefenseCard(run);
  }
  return actedFirst || actedSecond ? run.result : nullptr;
}

// Skills that act while moving get no enemy and no defence follows, so one timing is the whole
// run.
SkillResultPtr PlayerSkill::GenSkillResult_Move(SkillProcessTiming step, SkillTiming timing,
                                                const Conditions& conditions) {
  if (!MayAct(timing)) return nullptr;
  SkillRun run(m_owner, step, conditions);
  return CheckSkills(run, nullptr, {timing}) ? run.result : nullptr;
}

// The common course of an attack: offer the timing, let the enemy answer a basic attack, then let
// the owner answer what came back. The follow-up runs last, so it sees the outcome of the defence.
SkillResultPtr PlayerSkill::GenSkillResult_CommonBasicProcess(SkillProcessTiming step, SkillTiming timing,
                                                              const Conditions& conditions, const FollowUp& followUp) {
  if (!MayAct(timing)) return nullptr;
  SkillRun run(m_owner, step, conditions);
  Player* enemy = m_owner.GetEnemyPlayer();
  const bool acted = CheckSkills(run, enemy, {timing});
  if (enemy) {
    const AppliedSkillPtr hit = run.result->FindBasicAttackSkillInfo();
    if (hit) {
      // DeltaHP is read only after a refresh, here and in the other entries that use it; keep the
      // two in this order.
      run.Refresh();
      // Cards are asked only when the enemy stands to lose HP, while its buffs and skills answer
      // the hit in either case.
      if (run.DeltaHP(*enemy) < 0) enemy->playerSkill.CalcDefenseCard(run);
      enemy->playerSkill.CalcDefenseBuffAndSkill(run, hit, m_owner);
      if (run.DeltaHP(m_owner) < 0) CalcDefenseCard(run);
    }
    // The follow-up also runs when there was no basic attack, with a null hit. An empty follow-up
    // is skipped, which is how ActionDone uses this method.
    if (followUp && run.BothLive(m_owner, *enemy)) followUp(run, *enemy, hit);
  }
  // Only the main timing decides whether there is a result; what the follow-up did does not count.
  return acted ? run.result : nullptr;
}

SkillResultPtr PlayerSkill::GenSkillResult_MoveDone(const Conditions& conditions) {
  const auto followUp = [this](SkillRun& run, Player& enemy, const AppliedSkillPtr& hit) {
    if (!hit) return;
    // A blocked hit loses the debuff and success timings, but the removal timing further down is
    // still offered.
    if (!run.IsDamageBlocked(enemy, hit)) {
      CheckSkills(run, &enemy, {SkillTiming::OnMoveDoneAttackDebuf});
      CheckSkills(run, &enemy, {SkillTiming::OnMoveDoneAttackSuccess});
    }
    // The last timing runs as a player attack. Conditions and bonuses read run.timing, so moving
    // this line above the two checks would change how those are judged.
    run.timing = SkillProcessTiming::AttackPlayer;
    // The checks above may have ended a life, so both players are tested again.
    if (run.BothLive(m_owner, enemy)) CheckSkills(run, &enemy, {SkillTiming::OnMoveDoneAttackRemoveBS});
  };
  return GenSkillResult_CommonBasicProcess(SkillProcessTiming::MoveDone, SkillTiming::OnMoveDone, conditions, followUp);
}

SkillResultPtr PlayerSkill::GenSkillResult_ActionDone(SkillTiming timing, const Conditions& conditions) {
  return GenSkillResult_CommonBasicProcess(SkillProcessTiming::ActionDone, timing, conditions, nullptr);
}

SkillResultPtr PlayerSkill::GenSkillResult_TurnEnd(TurnEndSkillResultType phase, const Conditions& conditions) {
  const auto followUp = [this, phase](SkillRun& run, Player& enemy, const AppliedSkillPtr& hit) {
    if (!run.IsDamageBlocked(enemy, hit))
      CheckSkills(run, &enemy, {GetTurnEndApplyTimingType(phase, TurnEndPart::AttackDebuf)});
    // The additional attack depends on a cannon shot in the result and on both players living, not
    // on whether the hit got through.
    if (FindCannonShot(*run.result) && run.BothLive(m_owner, enemy)) {
      CheckSkills(run, &enemy, {GetTurnEndApplyTimingType(phase, TurnEndPart::AdditionalAttack)});
    }
  };
  return GenSkillResult_CommonBasicProcess(SkillProcessTiming::TurnEnd,
                                           GetTurnEndApplyTimingType(phase, TurnEndPart::Main), conditions, followUp);
}

// Unlike the gated entries, this one does not ask MayAct and returns a result even if nothing
// acted. The triggers share one run in the order given, so a later one sees the steps of the
// earlier ones.
SkillResultPtr PlayerSkill::GenSkillResult_Notice(SkillProcessTiming step, std::initializer_list<SkillTrigger> triggers,
                                                  const Conditions& conditions) {
  SkillRun run(m_owner, step, conditions);
  for (const SkillTrigger& trigger : triggers) CheckSkills(run, nullptr, trigger);
  return run.result;
}

// Only the levelled skill is asked, past CheckSkills, which is why its job action is applied by
// hand here.
SkillResultPtr PlayerSkill::GenSkillResult_LevelupSkill(SkillInfo& skill) {
  constexpr auto kTiming = SkillTiming::OnSkillLevelUp;
  SkillRun run(m_owner, SkillProcessTiming::LevelUp);
  const SkillInfoEventResult event = skill.ProcessEvent(run, {kTiming});
  // If the draw failed and the consolation property acted instead, this finds that property and
  // not the level-up one.
  const tables::SkillPropTuple* tuple = skill.FindPropTupleWithTiming(event.timingType);
  if (event.appliedSkill && tuple && skill.curSkillData->CheckApplyTiming(kTiming)) {
    ApplySkillJobAction({run, m_owner, nullptr, nullptr, skill, *tuple, event.appliedSkill});
  }
  return run.result;
}

SkillResultPtr PlayerSkill::GenSkillResult_Heal(int addHP, bool isEditMode) {
  SkillRun run(m_owner, SkillProcessTiming::AddHP);
  run.result->casterAP = run.result->casterMP = 0;  // A heal has no caster whose strength a skill could draw on.
  run.result->AddAppliedSkillInfo(m_owner.PlayerNumber, 0, AppliedStateType::Heal, nullptr, {.changedHP = addHP},
                                  &run.delta, 0);
  // Edit mode returns right after this, so the totals have to include the heal by now.
  run.result->RecalculateSkillCalc();
  if (isEditMode) return run.result;

  CheckSkills(run, nullptr, {SkillTiming::OnHeal});
  ApplyStatusEffect(run, StatusTiming::OnHeal, nullptr);
  run.Refresh();
  // A curse may have turned the heal into a hit.
  if (run.DeltaHP(m_owner) < 0) CalcDefenseCard(run);
  // The loss is tested a second time because the defence card may have made up for it; only a loss
  // that remains counts as a reversed heal.
  if (run.DeltaHP(m_owner) < 0) CheckSkills(run, nullptr, {SkillTiming::OnReverseHeal});
  return run.result;
}

// The damage is recorded and nobody is offered an answer.
SkillResultPtr PlayerSkill::GenSkillResult_CannotDefenseDamage(SkillProcessTiming step, const DamageData& damage) {
  SkillRun run(m_owner, step, {}, damage);
  AddBasicAttack(run, nullptr, damage);
  return run.result;
}

void PlayerSkill::CheckDamageSkills(SkillRun& run) {
  const auto timings = DamageTimingsOf(run.timing);
  // The fallback is tried skill by skill: one skill goes through both timings before the next gets
  // its turn. A bare activation at the first timing counts as acting and ends the attempt.
  CheckSkills(run, nullptr, [&](SkillInfo& skill) {
    const SkillInfoEventResult event = skill.ProcessEvent(run, {timings.first});
    return event.appliedSkill || !timings.second ? event : skill.ProcessEvent(run, {*timings.second});
  });
}

// Cards, buffs and skills answer in this order, and each later layer is asked only while the hit
// still gets through.
void PlayerSkill::DefendWithoutAttacker(SkillRun& run, const AppliedSkillPtr& hit) {
  CalcDefenseCard(run);
  if (!run.IsDamageBlocked(m_owner, hit)) CalcDefenseBuff(run, nullptr);
  if (!run.IsDamageBlocked(m_owner, hit)) CheckDamageSkills(run);
}

SkillResultPtr PlayerSkill::GenSkillResult_Damage(SkillProcessTiming source, const DamageData& damage) {
  SkillRun run(m_owner, source, {}, damage);
  // A hit of 0 still lets damage skills act, but it leaves no attack step and calls for no cards
  // or buffs.
  if (damage.totalDamage() < 1) {
    CheckDamageSkills(run);
    return run.result;
  }
  const AppliedSkillPtr hit = AddBasicAttack(run, nullptr, damage);
  // A prisoner takes the recorded hit without any defence.
  if (!m_owner.IsInPrison()) DefendWithoutAttacker(run, hit);
  return run.result;
}

SkillResultPtr PlayerSkill::GenSkillResult_BlockStuffDamage(Player* stuffOwner, const tables::BlockStuffData& stuff,
                                                            const DamageData& damage) {
  if (damage.totalDamage() < 1) return nullptr;
  // The step chosen here decides the damage timings: a trap offers OnBlockDamage and then
  // OnDamage, other block stuff offers OnDamage alone.
  const bool isTrap = stuff.blockStuffType == tables::BlockStuffDataTable::BlockStuffType::TrapDamage;
  SkillRun run(m_owner, isTrap ? SkillProcessTiming::AttackBlockStuffAsTrap : SkillProcessTiming::AttackBlockStuff, {},
               damage);
  const AppliedSkillPtr hit = AddBasicAttack(run, nullptr, damage);
  DefendWithoutAttacker(run, hit);
  if (stuffOwner && !run.IsDamageBlocked(m_owner, hit)) {
    // The owner's skills act within the victim's run, so their steps land in the same result. The
    // assist value tells them which object struck.
    stuffOwner->playerSkill.CheckSkills(run, nullptr,
                                        {.timing = SkillTiming::OnAttackBlockStuff, .assistValue = stuff.id});
  }
  return run.result->HasAnyAppliedSkill() ? run.result : nullptr;
}

SkillResultPtr PlayerSkill::GenSkillResult_MonsterBlock(AttackDiceNumberInfo& diceInfo) {
  SkillRun run(m_owner, SkillProcessTiming::MonsterBattleStart);
  CheckSkills(run, nullptr, [&](SkillInfo& skill) {
    const SkillInfoEventResult event = skill.ProcessEvent(run, {SkillTiming::OnMonsterBlock});
    // The outcome leaves through the caller's diceInfo as well as through the result, so it has to
    // be called before that status is read.
    if (DidJob(skill, event, SkillJob::SuccessHunt))
      diceInfo.monsterBattleStatus = MonsterBattleStatus::AlwaysWinWithSkill;
    return event;
  });
  return run.result;
}

SkillResultPtr PlayerSkill::GenSkillResult_EnemyUseMagicCard(CardUseData& cardUse) {
  SkillRun run(m_owner, SkillProcessTiming::AttackMagicCard);
  CheckSkills(run, nullptr, [&](SkillInfo& skill) {
    const SkillInfoEventResult event = skill.ProcessEvent(run, {SkillTiming::OnEnemyUseSpecialCard});
    // Other jobs keep their event and leave the card use untouched.
    if (!DidJob(skill, event, SkillJob::StopUseMagicCard)) return event;
    auto interference = std::make_shared<CardUseInterference_EnemySkill>(m_owner.PlayerNumber);
    interference->skillResult = run.result;
    // This takes the card out of the owner's hand at once, so the stop is paid for here and not
    // when the result is played.
    interference->spentCardData = m_owner.cardHand.RemovePlayerCardLowestSortPriority();
    cardUse.cardUseInterfereceData = interference;
    cardUse.cardUseStatus = CardUseStatus::InterfereWithSkill;
    return event;
  });
  run.Replay();
  return run.result;
}

}  // namespace orvane::rules
