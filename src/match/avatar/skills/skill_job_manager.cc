/*
 * Finds the presentation that fits both a skill's job record and the moment of the attack, and
 * plays it on the match. ProcessSkillJob starts ShowJob, which awaits AtMoment; that hands the
 * record to Present with the presenters listed for the moment. No list names two presenters for
 * one record type, while a record type may stand in several lists and show something different at
 * each moment, as CaptureSoul does at OnUseSkill and PostAttack.
 */
#include "match/avatar/skills/skill_job_manager.h"

#include "client/toolbox/timed_calls.h"
#include "match/avatar/skills/presenters.h"
#include "match/avatar/skills/show.h"
#include "match/avatar/skills/skill_jobs.h"
#include "match/scene/orvane_game.h"

namespace orvane::match {
namespace skill_jobs {
namespace {

// Each of these serves several jobs, whose records have the same fields.

template <class Job>
void ChangeStatus(GamePlayer& hero, const Job& job) {
  hero.game->ModifyStatusEffectFXAndUI(job.statusEffectResult);
}

template <class Job>
void CleanseForAp(GamePlayer& hero, const Job& job) {
  ChangeStatus(hero, job);
  // The status icons and visuals are changed before the AP is added, and a job that adds 0 AP
  // shows the cleansing alone.
  if (job.addAP != 0) hero.AddAp(job.addAP, true);
}

template <class Job>
void LeaveObjects(GamePlayer& hero, const Job& job) {
  hero.game->ProcessInstallBlockStuffs(job.bsInstallResult);
}

template <class Job>
Routine ThrowTarget(GamePlayer& hero, const Job& job) {
  // A job without move data leaves the teleport null, so Traveller finds nobody and the empty
  // routine ends at once.
  const rules::TeleportResultPtr teleport = job.skillMoveData ? job.skillMoveData->teleportResult : nullptr;
  GamePlayer* target = show::Traveller(*hero.game, teleport);
  return target ? show::Throw(*target, teleport, job.presetData) : Routine();
}

Routine AtUseOfSkill(GamePlayer& hero, const rules::PlayerSkillJobArg& job) {
  using namespace rules;
  // The templates are listed with their record type spelled out, because a bare template name
  // gives Present no single function to deduce.
  return Present(
      hero, job, FireCannon, ExplodePills, GiveCardAtOnce, GiveCards, DrawCard, BlockadeFort, GatherSouls,
      SearchAndArrest, GrowMonsters, SetMonsterOn, GainMp, &ChangeStatus<PlayerSkillJobArg_AddStatusEffectEx>,
      &ChangeStatus<PlayerSkillJobArg_RemoveAllDebuff>, &CleanseForAp<PlayerSkillJobArg_RemoveOneDebuffAndAddAP>,
      &CleanseForAp<PlayerSkillJobArg_RemoveAllDebuffAndAddAP>, &CleanseForAp<PlayerSkillJobArg_PrisonerFreedomWill>,
      &LeaveObjects<PlayerSkillJobArg_AddDamageByOwl>, &LeaveObjects<PlayerSkillJobArg_GunnerDoubleShot>,
      &ThrowTarget<PlayerSkillJobArg_MoveBlockToAttackerBaseCamp>,
      &ThrowTarget<PlayerSkillJobArg_MoveBlockToAttackerBackward>);
}

Routine AtMoment(SkillMoment moment, GamePlayer& hero, const rules::PlayerSkillJobArg& job) {
  switch (moment) {
    case SkillMoment::PreAttack: return Present(hero, job, GiveAp, SpendCard, CashInCharge, ClaimReward);
    case SkillMoment::OnUseSkill: return AtUseOfSkill(hero, job);
    case SkillMoment::OnSkillEvent: return Present(hero, job, DashThrough);
    case SkillMoment::PostAttack: return Present(hero, job, CopyCards, TakeLevels, FastCharge);
    case SkillMoment::PreHit:
      return Present(hero, job, ChargeFromTrap, &ChangeStatus<rules::PlayerSkillJobArg_RangerArrowRain>);
    case SkillMoment::PostHit: return Present(hero, job, StealCoins, GiveCardAfterHit);
    case SkillMoment::PostAll: return Present(hero, job, FinishSuitAttack);
  }
  return {};
}

/// Holds the record while it is shown.
Routine ShowJob(GamePlayer& hero, SkillMoment moment, rules::PlayerSkillJobArgPtr job) {
  co_await AtMoment(moment, hero, *job);
}

}  // namespace
}  // namespace skill_jobs

void SkillJobManager::ProcessSkillJob(SkillMoment moment, GamePlayer* gamePlayer,
                                      const rules::PlayerSkillJobArgPtr& skillJobArg, Action onEnd) const {
  // A caller may be waiting on onEnd to go on with the attack, so it is called here too.
  if (!gamePlayer || !skillJobArg) return onEnd();
  CallFuncAfter(&m_game, skill_jobs::ShowJob(*gamePlayer, moment, skillJobArg), std::move(onEnd));
}

}  // namespace orvane::match
