/*
 * Shows what a status effect's job does to its owner, the opponent or the caster, around the
 * effect's own visual. PreProcessJob and PostProcessJob offer the job record to their lists of
 * presenters, which match on the record's type. A presenter then looks at the timing in the
 * record, since one record type can serve the start, the action and the end of an effect.
 * Freezing, jail, the cannon and stealth have a presenter in both lists, and stealth hands the
 * owner's scale from the first to the second through Showing.
 */
#include "match/avatar/status/status_jobs.h"

#include "match/avatar/skills/presenters.h"
#include "match/avatar/skills/show.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/orvane_game.h"
#include "rules/events/status_effect_args.h"

namespace orvane::match::status_jobs {
namespace {

using Timing = rules::StatusEffectTiming;

// Too small to be seen, and also the mark by which Vanish knows that the owner is already hidden.
constexpr float kVanishedScale = 0.001f;
constexpr float kReappearSeconds = 1;
constexpr float kSecondsAfterDrain = 1;
/// The gold that a curse moves is counted slowly, so that both purses are seen to change.
constexpr float kCursedGoldSeconds = 1;

bool Acts(const rules::StatusEffectJobArg& job) { return job.statusEffectTiming == Timing::Apply; }
bool Ends(const rules::StatusEffectJobArg& job) { return job.statusEffectTiming == Timing::Deactivate; }
bool Begins(const rules::StatusEffectJobArg& job) { return job.statusEffectTiming == Timing::Activate; }
// Cards can be added to an effect that is already running, so the presenters that mark cards treat
// Modified like Activate.
bool IsLaidOn(const rules::StatusEffectJobArg& job) {
  return Begins(job) || job.statusEffectTiming == Timing::Modified;
}

bool HasSteps(const rules::BehaviourResultPtr& result) { return result && result->HasAppliedSkills(); }

// Gives a copy, which the routines that receive it can keep while they wait. Without a preset the
// path is empty.
std::string SpecialEffect(const Showing& s) {
  return s.change.presetData ? s.change.presetData->specialPrefabName : "";
}

// Takes its arguments by value, because the routine needs them after the caller's expression has
// ended. The hit has no attacking hero, and a death from it is shown as one by a debuff.
Routine Hit(Showing& s, rules::BehaviourResultPtr damage, std::string sound = {}) {
  if (!damage || !damage->skillResult) co_return;
  co_await Completion([&](Action done) {
    s.owner.HitByFromNonPlayer(damage, GamePlayerAttackSoundArg::Create(sound), done, protocol::DeadType::Debuff);
  });
}

Routine HitWithSound(Showing& s, const rules::BehaviourResultPtr& damage) {
  // Stricter than Hit, which asks merely for a skill result: damage with no applied skills plays
  // neither hit nor sound.
  if (!HasSteps(damage)) return {};
  return Hit(s, damage, s.change.presetData ? s.change.presetData->applySoundName : "");
}

// The camera moves to the opponent before the heal starts, and stays there; the caller has to
// bring it back if it wants to.
Routine HealEnemy(Showing& s, rules::BehaviourResultPtr heal) {
  GamePlayer* enemy = s.owner.GetEnemyPlayer();
  if (!enemy || !heal) co_return;
  s.game.gameCamera->FollowCamera(enemy);
  co_await show::Heal(*enemy, heal, true);
}

Wait MarkCards(Showing& s, const rules::PlayerCardDataList& cards, CardStatus status) {
  return Completion([&](Action done) { s.owner.ChangeStatusPlayerCards(cards, status, done); });
}

// Before the visual.

void ShatterCard(Showing& s, const rules::StatusEffectJobArg_FreezeHandCard& job) {
  // Runs ahead of the visual, so the card breaks before FreezeCards shows the damage of the same
  // Apply.
  if (Acts(job) && job.appliedFreezedCardData) s.owner.ExplodeFreezedCard(job.appliedFreezedCardData, nullptr);
}

Routine UseKey(Showing& s, const rules::StatusEffectJobArg_TurnStartInJail& job) {
  const rules::CardUseDataPtr& key = job.escapeCardUseData;
  // The effect can end without a key, and then no card is played. A key with card ID 0 counts as
  // none.
  if (!Ends(job) || !job.isEscapeByKey || !key || key->usedCardID() == 0) co_return;
  co_await Completion([&](Action done) { s.owner.UsePlayerCard(key, AutoUseCardSituation::Key, done); });
}

void ShowBlockedFaces(Showing& s, const rules::StatusEffectJobArg_BlockDice& job) {
  InGameDiceInfoUi& faces = *s.owner.PlayerInfo3D->diceInfoUi;
  if (Begins(job)) faces.Show(job.blockDiceNumbers);
  if (Acts(job)) faces.HideWithAnimation();
  if (Ends(job)) faces.Hide();
}

// The counter appears at the start and goes at the end. At other timings but None, the visual
// shakes and the count moves to the remaining stacks, for example from 3 to 2, before the visual's
// own step begins.
Routine CountStacks(Showing& s, const rules::StatusEffectJobArg_SubtractDiceWithStack& job) {
  InGameDebufCountUi& counter = *s.owner.PlayerInfo3D->debufCountUi;
  if (Begins(job)) co_return counter.Show(s.change.remainStackValue);
  if (Ends(job)) co_return counter.Hide();
  if (job.statusEffectTiming == Timing::None) co_return;
  s.owner.characterEffectInfo.SetTriggetToStatusEffectAnimator(s.change.statusEffectID(), "Shake");
  co_await Completion([&](Action done) { counter.ModifyCountWithAnim(s.change.remainStackValue, done); });
}

// The mark stays over the head from Activate to Deactivate, so it is still there when Shell fires
// in between.
void MarkAsTarget(Showing& s, const rules::StatusEffectJobArg_CannonAttack& job) {
  if (Begins(job)) s.owner.PlayerInfo3D->ShowHeadEffectUi(HeadEffectUIType::Target);
  if (Ends(job)) s.owner.PlayerInfo3D->HideHeadEffectUi(HeadEffectUIType::Target);
}

void Vanish(Showing& s, const rules::StatusEffectJobArg_Stealth& job) {
  if (!Acts(job)) return;
  s.game.gameCamera->FollowCamera(&s.owner);
  Node& figure = *s.owner.node();
  // Of two showings that overlap, the first brings the owner back.
  if (figure.localScale() == Vec3(kVanishedScale)) return;
  // Stored just by the showing that does the hiding. With a normal scale of 1, the first showing
  // keeps 1 and sets 0.001; a second that overlaps it keeps nothing. Had it stored 0.001, its
  // Reappear would make the owner vanish again.
  s.visibleScale = figure.localScale();
  figure.SetLocalScale(kVanishedScale);
}

// After the visual.

template <class Job>
Routine Hurt(Showing& s, const Job& job) {
  return Acts(job) ? HitWithSound(s, job.damageBehaviourResult) : Routine();
}

template <class Job>
Routine Terrify(Showing& s, const Job& job) {
  // Goes directly to Hit, so unlike Hurt it neither asks for applied skills nor plays the preset's
  // apply sound.
  return Acts(job) ? Hit(s, job.damageBehaviourResult) : Routine();
}

/// A heal over time, shown as any other heal. A curse may have turned it into a hit that a held shield took: the
/// shield leaves the hand here, as the rules took it out at this moment.
Routine Mend(Showing& s, const rules::StatusEffectJobArg_EnemyHeal& job) {
  // A result without applied skills would have nothing to show, so it is left out before Heal.
  if (!Acts(job) || !HasSteps(job.damageBehaviourResult)) co_return;
  co_await show::Heal(s.owner, job.damageBehaviourResult, false);
}

Routine WorkForEnemy(Showing& s, const rules::StatusEffectJobArg_OverWorkSoul& job) {
  if (!Acts(job)) co_return;
  // The owner's loss is shown to its end before the camera turns to the opponent who gains from
  // it.
  co_await HitWithSound(s, job.ownerDamageBehaviourResult);
  co_await HealEnemy(s, job.enemyHealBehaviourResult);
}

Routine FreezeCards(Showing& s, const rules::StatusEffectJobArg_FreezeHandCard& job) {
  // The three timings exclude one another, so a showing runs at most one of these steps: mark the
  // cards, take the damage, or clear the marks.
  if (IsLaidOn(job)) co_await MarkCards(s, job.freezedCardDataList, CardStatus::Freezed);
  if (Acts(job)) co_await Hit(s, job.damageBehaviourResult);
  if (Ends(job)) co_await Completion([&](Action done) { s.owner.ResetPlayerCardsStatus(done); });
}

Routine TaintCards(Showing& s, const rules::StatusEffectJobArg_TaintHandCard& job) {
  if (IsLaidOn(job)) co_await MarkCards(s, job.taintedCardDataList, CardStatus::Freezed);
  if (Acts(job)) co_await Hit(s, job.damageBR);
}

Routine UnsettleCard(Showing& s, const rules::StatusEffectJobArg_Instability& job) {
  if (IsLaidOn(job) && job.instableCardData) co_await MarkCards(s, {job.instableCardData}, CardStatus::Instable);
}

void Jail(Showing& s, const rules::StatusEffectJobArg_TurnStartInJail& job) {
  if (IsLaidOn(job)) s.owner.prisonStatus = GamePlayer::PrisonStatusType::InPrisonBySkill;
  // UseKey has already played the key by now, as it runs before the visual, so the hero leaves
  // prison after the card is seen.
  if (Ends(job)) s.owner.prisonStatus = GamePlayer::PrisonStatusType::None;
}

// Has no check of the timing: whenever this job is shown, the AP is set to the value in the
// record.
void PinAp(Showing& s, const rules::StatusEffectJobArg_FixAP& job) { s.owner.SetFixAP(job.currentAP); }

void ScaleAp(Showing& s, const rules::StatusEffectJobArg_AddAPPercent& job) {
  GamePlayerInfo2D& panel = *s.owner.PlayerInfo2D;
  if (!s.game.IngameCutIn) return panel.RefreshApWithResultValue(job.currentAP);
  // During a cut-in the panel is left as it is and the difference is kept for its end: a panel at
  // 1000 and a result of 1200 store 200, and a result of 900 stores -100.
  s.owner.OnCutInEndAddAp = job.currentAP - panel.APValue();
}

void JamSkills(Showing& s, const rules::StatusEffectJobArg_EMP& job) {
  GamePlayerInfo2D* panel = s.owner.PlayerInfo2D.Get();
  if (!panel || !panel->skillUi) return;
  // One call serves both ends of the effect: the argument is true at Activate and false at
  // Deactivate. Other timings must not reach it, as they would switch the slots back on.
  if (Begins(job) || Ends(job)) panel->skillUi->SetActivateShutDownAll(Begins(job));
}

Routine Shell(Showing& s, const rules::StatusEffectJobArg_CannonAttack& job) {
  if (!Acts(job) || job.attackBlockNums.empty()) co_return;
  // The order matters: the shells land first, then the objects they destroyed leave the board, and
  // the owner is hurt last.
  co_await show::Salvo(s.game, job.attackBlockNums, job.ownerHitBlockNum, SpecialEffect(s));
  s.game.ProcessRemoveBlockStuffs(job.blockStuffRemoveResults, true);
  co_await Hit(s, job.damageBehaviourResult);
}

Routine PayBounty(Showing& s, const rules::StatusEffectJobArg_Wanted& job) {
  GamePlayer* caster = s.game.FindGamePlayer(s.change.casterNumber);
  // The coins go to the hero who laid the effect, not to its owner.
  if (Acts(job) && caster) co_await show::Coins(*caster, job.addCoins);
}

Routine Reappear(Showing& s, const rules::StatusEffectJobArg_Stealth& job) {
  if (!Acts(job)) co_return;
  // Empty if this showing did not hide the owner, in which case the scale is left to the one that
  // did. The camera goes back either way.
  if (s.visibleScale) s.owner.node()->SetLocalScale(*s.visibleScale);
  s.game.gameCamera->CameraEvent(&s.owner, CameraActionType::RevertFast, GameType::Play, nullptr);
  co_await Seconds(kReappearSeconds);
}

Routine FeedOnHeal(Showing& s, const rules::StatusEffectJobArg_AbsorbHP_AddAP& job) {
  GamePlayer* feeder = s.game.FindGamePlayer(job.targetPlayerNumber);
  // The record is also met at other timings of the effect; AP is fed to the other hero just when a
  // heal set it off.
  const bool onHeal = s.change.applyTimingType == tables::StatusTiming::OnHeal;
  if (!Acts(job) || !onHeal || !feeder || job.addedAP == 0) co_return;
  s.game.gameCamera->FollowCamera(feeder);
  co_await show::Ap(*feeder, job.addedAP);
}

Routine Drain(Showing& s, const rules::StatusEffectJobArg_AbsorbHP_Absorb& job) {
  // Held as a Ref because it is used again after several waits.
  const Ref<GamePlayer> enemy = s.owner.GetEnemyPlayer();
  const bool onTurnStart = s.change.applyTimingType == tables::StatusTiming::OnTurnStart;
  if (!Acts(job) || !onTurnStart || !enemy) co_return;
  co_await HitWithSound(s, job.ownerDamageBR);
  // The effect on the opponent needs a heal that names them; a result with steps but no heal for
  // them plays none.
  if (HasSteps(job.enemyHealBR) && job.enemyHealBR->skillResult->FindLatestHealInfo(enemy->PlayerNumber())) {
    enemy->characterEffectInfo.PlayOnce(SpecialEffect(s));
  }
  co_await HealEnemy(s, job.enemyHealBR);
  co_await Seconds(kSecondsAfterDrain);
  co_await show::Shot(*enemy, CameraActionType::RevertFast);
}

Routine ExploitSoul(Showing& s, const rules::StatusEffectJobArg_ExploitSoul& job) {
  // One of the two results is enough. With damage alone the caster's part is skipped, and with a
  // heal alone the owner's is.
  if (!Acts(job) || (!job.ownerDamageBR && !job.casterHealBR)) co_return;
  const Ref<GamePlayer> caster = s.game.FindGamePlayer(s.change.casterNumber);
  if (HasSteps(job.ownerDamageBR)) {
    co_await show::Shot(s.owner, CameraActionType::NormalTargetZoomIn);
    co_await HitWithSound(s, job.ownerDamageBR);
  }
  if (caster && job.casterHealBR) {
    co_await show::Shot(*caster, CameraActionType::NormalTargetZoomIn);
    co_await show::Heal(*caster, job.casterHealBR, true);
  }
  // Reverts from the hero seen last where there is a caster, and otherwise from the owner, so that
  // the zoom does not outlast the job.
  co_await show::Shot(caster ? *caster : s.owner, CameraActionType::RevertFast);
}

Routine CurseGold(Showing& s, const rules::StatusEffectJobArg_GoldCurse& job) {
  // Player number 0 means that nobody receives the gold, and then the damage is not shown either.
  if (!Acts(job) || !job.addCoinPlayer || !job.ownerDamageBR) co_return;
  co_await Hit(s, job.ownerDamageBR);
  GamePlayer* thief = s.game.FindGamePlayer(job.addCoinPlayer);
  if (!thief || job.stealCoins <= 0) co_return;
  // Both counts start together and take the same second, so waiting for the thief's is enough.
  // With 300 stolen, one purse rises by 300 while the other falls by 300.
  co_await Completion([&](Action done) {
    thief->AddCoin(job.stealCoins, true, kCursedGoldSeconds, done);
    s.owner.AddCoin(-job.stealCoins, true, kCursedGoldSeconds);
  });
}

}  // namespace

Routine PreProcessJob(Showing& showing) {
  if (!showing.change.jobArgument) return {};
  // The dice faces and the stack counter are handled here alone, so their change is seen before
  // the visual plays.
  return Present(showing, *showing.change.jobArgument, ShatterCard, UseKey, ShowBlockedFaces, CountStacks, MarkAsTarget,
                 Vanish);
}

Routine PostProcessJob(Showing& showing) {
  using namespace rules;
  if (!showing.change.jobArgument) return {};
  // A presenter written as a template is listed once for each record type it serves, so a new
  // damage record with the same field needs just another entry.
  return Present(showing, *showing.change.jobArgument, Mend, WorkForEnemy, FreezeCards, TaintCards, UnsettleCard, Jail,
                 PinAp, ScaleAp, JamSkills, Shell, PayBounty, Reappear, FeedOnHeal, Drain, ExploitSoul, CurseGold,
                 &Hurt<StatusEffectJobArg_Damage>, &Hurt<StatusEffectJobArg_OverWork>,
                 &Terrify<StatusEffectJobArg_Terror>, &Terrify<StatusEffectJobArg_ExtremeTerror>);
}

}  // namespace orvane::match::status_jobs
