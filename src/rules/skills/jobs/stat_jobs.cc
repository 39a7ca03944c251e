/*
 * Moves points, coins and skill levels when a skill's job is due. A job reads its amounts from the
 * call, changes the players or books the change in the shared result, and usually describes it on
 * the skill's record. The answer also decides whether a chained skill may follow, so some jobs
 * answer false after doing their work.
 */
#include <algorithm>

#include "core/numbers.h"
#include "rules/skills/jobs/skill_jobs.h"

// Jobs that change hit, action and magic points, coins and levels.
namespace orvane::rules::jobs {
namespace {

// Skills never set MP themselves: a gain is booked like a cost, and settled with the costs.
int GainMP(const SkillJobCall& call, int wanted) {
  // The gain stops at the maximum: wanting 30 with room for 20 books 20, and the same 20 goes into
  // the report.
  const int gain = std::min(wanted, call.owner.MP.LeftValueToMax());
  call.result().AddPlayerUsedResData(call.owner.PlayerNumber, {.MP = gain});
  return gain;
}

}  // namespace

bool Heal(const SkillJobCall& call) {
  if (!call.target) return false;
  call.target->playerSkill.ApplyStatusEffect(call.run, StatusTiming::OnHeal, nullptr);
  call.run.Replay();
  return true;
}

bool CombineHeal(const SkillJobCall& call) {
  if (!call.target) return false;
  const AppliedSkillPtr heal = call.result().FindLatestHealInfo(call.target->PlayerNumber);
  // Without an earlier heal on the target this record stands alone. Otherwise the earlier one
  // takes over its numbers, id and caster, and this record goes, so that the heal shows once.
  if (!heal || heal == call.record) return true;
  heal->skillCalc.CombineResult(call.record->skillCalc);
  heal->skillID = call.record->skillID;
  heal->casterPlayerNumber = call.record->casterPlayerNumber;
  call.result().RemoveAppliedSkillInfo(call.record);
  call.run.Refresh();
  return true;
}

bool AddAPEx(const SkillJobCall& call) {
  if (call.owner.IsInPrison() || !call.owner.IsTurnPlayer()) return false;
  call.Report<PlayerSkillJobArg_AddAPEx>(&call.owner, call.owner.AddAp(call.values().skillValue));
  return true;
}

bool AddMP(const SkillJobCall& call) {
  // Books the full value, without the cap that GainMP applies.
  call.result().AddPlayerUsedResData(call.owner.PlayerNumber, {.MP = call.values().skillValue});
  return false;
}

bool PrimaryAddMP(const SkillJobCall& call) {
  call.Report<PlayerSkillJobArg_PrimaryAddMP>(GainMP(call, call.values().skillValue));
  return true;
}

// At low HP the charge is larger and raises AP too.
bool PrimaryFastCharge(const SkillJobCall& call) {
  const tables::SkillChangableData& values = call.values();
  int charge = values.skillValue;
  int addedAP = 0;
  // With skillValue 10, skillValue2 5, jobValue 30 and jobValue2 2, HP 31 asks for 10 MP, while HP
  // 30 asks for 15 MP and 17 AP. The AP follows the wanted charge, not the part that fits.
  if (call.owner.HP.Value() > values.jobValue) {
    call.record->specialMotion = SpecialMotionType::NormalAttack;
  } else {
    charge += values.skillValue2;
    call.skill.ClaimBasicAttackMotion(call.result());
    addedAP = call.owner.AddAp(charge + values.jobValue2);
  }
  call.Report<PlayerSkillJobArg_PrimaryFastCharge>(GainMP(call, charge), addedAP);
  return true;
}

// The theft shows as part of the hit.
bool StealCoin(const SkillJobCall& call) {
  const AppliedSkillPtr hit = call.result().FindBasicAttackSkillInfo();
  if (!call.assigned || !hit) return false;
  Player& victim = *call.assigned;
  // skillValue is a percentage: 10 percent of 42 coins is 4.2, so 4 change hands. A zero amount
  // moves nothing but is still reported.
  const int amount = RoundHalfAway(call.values().skillValue * 0.01 * victim.Coin);
  if (amount > 0) {
    victim.AddCoin(-amount);
    call.owner.AddCoin(amount);
  }
  call.ReportOn<PlayerSkillJobArg_StealCoin>(*hit, call.owner.PlayerNumber, victim.PlayerNumber, amount);
  hit->skillID = call.skill.id();
  return false;
}

bool SuccessHunt(const SkillJobCall& call) {
  call.record->isQuestMarked = true;
  return true;
}

bool CaptureSoul(const SkillJobCall& call) {
  if (!call.target) return false;
  // The level changes cannot disturb the second call, because call.values() reads the call's own
  // copy.
  const LevelMultipleModifyResultPtr gained = call.owner.LevelUpSkillsCatchSoul(call.values().skillValue);
  const LevelMultipleModifyResultPtr lost = call.target->LevelDownSkillsCatchSoul(call.values().skillValue);
  call.Report<PlayerSkillJobArg_CaptureSoul>(call.target, BlockStuffRemoveResultList{}, gained, lost, call.preset());
  return true;
}

// Only names the prize; a request of its own then grants it.
bool LevelUpAndAddAP(const SkillJobCall& call) {
  const Player* enemy = call.owner.GetEnemyPlayer();
  if (call.owner.IsInPrison() || !call.owner.IsTurnPlayer() || !enemy || !enemy->IsInPrison()) return false;
  call.Report<PlayerSkillJobArg_LevelUpAndAddAP>(&call.owner, call.prop().GetJobAssistToUInt());
  return true;
}

}  // namespace orvane::rules::jobs
