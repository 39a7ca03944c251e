/*
 * Plays the attacking side of a skill result. StartAttack fills the queue, starts a timer, and
 * then either plays one plain motion or lets PlaySkillAttackMotion take record after record, each
 * calling back into it when done. A record that needs more than a side effect becomes a Strike:
 * its events land blows on the victim, and TryFinish ends it once both motion and blows are over.
 * The Attack's onEnd doubles as the sign that it is still running, so taking it ends the attack
 * and stops the chain. StrikeBack enters the same path from the defender's helper.
 */
#include "core/action_check_list.h"
#include "match/avatar/combat/fight_records.h"
#include "match/avatar/combat/motion_cue.h"
#include "match/avatar/forts/game_base_camp.h"
#include "match/avatar/game_player.h"
#include "match/avatar/skills/skill_job_manager.h"
#include "match/board/in_game_camera.h"
#include "match/scene/orvane_game.h"

namespace orvane::match {
namespace {

using ShowTiming = tables::SkillDataTable::AddStatusEffectTiming;
using ClipCue = CharacterAnimEvent::EffectType;

/// The numbers of a clip's event `OnAnimCameraTargetChange`.
enum class CameraTarget { FollowEnemy, LiftEnemy, FollowAndLiftSelf, FollowEnemyFort, LiftEnemyFort };

bool IsOneOf(RecordType type, std::initializer_list<RecordType> types) { return Contains(types, type); }

// Returned damage alone is enough: a record of type Attack with a returnDamage of 3 counts as a
// counter too, so its striker and victim are looked up from the record.
bool IsCounterAttack(const ProcessInfo& record) {
  return record.skillCalcData.returnDamage > 0 ||
         IsOneOf(record.processType, {RecordType::CounterAttack, RecordType::CounterCastDebuf});
}

// Nothing and zero differ: LandBlow still calls HitBy for a damage of 0, but not for nullopt. A
// debuff that the attacker casts on itself gives nullopt, so it hits nobody.
std::optional<int> DamageOf(const ProcessInfo& record, const GamePlayer& attacker) {
  switch (record.processType) {
    case RecordType::CastDebuf:
      if (record.targetPlayerNumber == attacker.PlayerNumber()) return std::nullopt;
      [[fallthrough]];
    case RecordType::BaseAttack:
    case RecordType::Attack:
    case RecordType::AttackNoStiff:
    case RecordType::AttackNoMotion: return record.skillCalcData.damage.totalDamage();
    case RecordType::CounterAttack:
    case RecordType::CounterCastDebuf: return record.skillCalcData.totalReturnDamage();
    default: return std::nullopt;
  }
}

/// Whether `next` is shown within the motion of the record before it.
bool BelongsToStrike(const ProcessInfo& next, const ProcessInfo& record) {
  if (next.targetPlayerNumber != record.targetPlayerNumber) return false;
  if (IsOneOf(next.processType, {RecordType::Apply, RecordType::Deactive, RecordType::InstallBlockStuff})) return true;
  // These types can also be due after the motion. Such a record stays in the queue, and
  // PlaySkillAttackMotion shows it as a step of its own once the strike has ended.
  return IsOneOf(next.processType,
                 {RecordType::Activate, RecordType::RemoveBlockStuff, RecordType::StatusEffectModified}) &&
         next.addStatusEffectTiming != ShowTiming::AfterMotion;
}

void MergeApplied(ProcessInfo& record, const ProcessInfo& applied) {
  // The newest state replaces the older one, because LandBlow passes its HP on as what remains. If
  // two applied records leave 7 and then 4 HP, the blow reports 4. Skills and the job argument, by
  // contrast, only fill a gap.
  record.targetResData = applied.targetResData;
  record.skillCalcData.CombineResult(applied.skillCalcData);
  if (record.skillInfos.empty()) record.skillInfos = applied.skillInfos;
  if (!record.skillJobArgument) record.skillJobArgument = applied.skillJobArgument;
}

/// Hands what `next` has to show over to the moment at which the record's motion uses its skill.
void DeferToSkillUse(ProcessInfo& record, const ProcessInfo& next) {
  // OnStrikeEvent checks this timing on the strike's own record, so without it the effect handed
  // over here would not be shown.
  record.addStatusEffectTiming = ShowTiming::OnUseSkill;
  if (next.processStatusEffect) record.processStatusEffect = next.processStatusEffect;
  if (next.processType == RecordType::RemoveBlockStuff) record.blockStuffRemoveResults = next.blockStuffRemoveResults;
}

// Every state ordered after Processing counts as deciding, so the order of the enum's values
// matters here.
bool IsAnybodyDeciding(const OrvaneGame& game) {
  return FindIf(game.gamePlayers,
                [](const auto& seat) { return seat->behaviourState() > PlayerBehaviourState::Processing; });
}

}  // namespace

void GamePlayerMotionHelper::AttackPlayer(GamePlayer* defenser, int attackPoint, rules::SkillResultPtr skillResult,
                                          Action onAttackDone) {
  // The defender's queue has to be ready before the first blow, since a hit with isHitByPlayer set
  // does not fill it. This also has to come before skillResult is moved away below.
  defenser->playerMotionHelper->SetAppliedSkillInfo(skillResult);
  StartAttack({.attacker = myPlayer(), .defenser = defenser, .skillResult = std::move(skillResult)}, attackPoint,
              std::move(onAttackDone));
}

void GamePlayerMotionHelper::PlayMotionWithSkillResult(rules::SkillResultPtr skillResult, AnimEventAction onAnimEvent,
                                                       Action motionDone) {
  // The 0 attack points are not used: without a defender, PlayNormalAttackMotion returns before it
  // hits anyone.
  StartAttack({.attacker = myPlayer(), .skillResult = std::move(skillResult), .onAnimEvent = std::move(onAnimEvent)}, 0,
              std::move(motionDone));
}

void GamePlayerMotionHelper::StartAttack(Attack attack, int attackPoint, Action onEnd) {
  // Wrapped, so that it tells a running attack even when the caller waits for nothing.
  attack.onEnd = {this, [onEnd] { onEnd(); }};
  const auto running = std::make_shared<Attack>(std::move(attack));
  SetAppliedSkillInfo(running->skillResult);
  // The timer shares the Attack with the chain of motions, so each of them can see that the other
  // has ended it.
  StartRoutine(StartTimeCheckerForceStopMotion(running));
  if (m_appliedSkillInfo->HasAppliedSkill()) return PlaySkillAttackMotion(running);
  PlayNormalAttackMotion(running, attackPoint);
}

Routine GamePlayerMotionHelper::StartTimeCheckerForceStopMotion(AttackPtr attack) {
  // Only time in which nobody is deciding counts. After 12 seconds of play and 30 of waiting for
  // an answer, 8 more seconds of play are left before the attack is given up.
  for (float elapsed = 0; elapsed < MaxPlayTime;) {
    co_await NextFrame();
    if (!attack->onEnd) co_return;
    // A skill may ask for a block. Going on without the answer would let the clients drift apart.
    if (!IsAnybodyDeciding(game())) elapsed += DeltaTime();
  }
  LogWarning("Stall: an attack of player {} has not ended", myPlayer().PlayerNumber());
  // Taking the callback leaves onEnd empty, so a motion that comes back late finds the attack over
  // and takes no more records.
  attack->onEnd.Take()();
}

void GamePlayerMotionHelper::PlayNormalAttackMotion(const AttackPtr& attack, int attackPoint) {
  // Counts the motion itself as 1, plus 1 for each blow. With two OnAttack events it reaches 3,
  // and the attack ends only when the motion and both hits have reported back, in whatever order.
  const auto running = std::make_shared<int>(1);
  const Action partDone{this, [=] {
                          if (--*running == 0) attack->onEnd.Take()();
                        }};
  const AnimEventAction onEvent{this, [=, this](ClipCue type, int value, bool, const MotionInfo&) {
                                  if (type == ClipCue::OnCameraTargetChange) ProcessCameraTargetChange(value);
                                  if (type != ClipCue::OnAttack || !attack->defenser) return;
                                  ++*running;
                                  attack->defenser->HitBy({.attackPoint = attackPoint,
                                                           .skillResult = attack->skillResult,
                                                           .attacker = attack->attacker,
                                                           .isHitByPlayer = true,
                                                           .deadType = protocol::DeadType::EnemyAttack},
                                                          partDone);
                                }};
  // If the clip brings no OnAttack, the cue is raised before partDone. The count then goes from 1
  // to 2 before the motion takes its own part off, so the attack still waits for the hit.
  const MotionCallbacks motion = WithCue({ClipCue::OnAttack}, onEvent, partDone);
  myPlayer().playerMotion->Play(MotionType::Attack, {}, attack->defenser.Get(), motion.onAnimEvent, motion.onEnd);
}

void GamePlayerMotionHelper::PlaySkillAttackMotion(const AttackPtr& attack) {
  // The queue of an attack that was given up may be another's by now.
  if (!attack->onEnd) return;
  // Records are taken one at a time, and next comes back here for the following one. When none is
  // due for the attacking side, the attack ends.
  const Record record = m_appliedSkillInfo->PopProcessInfoWithTiming(RecordTiming::Attack);
  if (!record) return attack->onEnd.Take()();

  const Action next{this, [=, this] { PlaySkillAttackMotion(attack); }};
  switch (record->processType) {
    case RecordType::Activate:
    case RecordType::StatusEffectModified:
    case RecordType::StatusEffectApply:
      if (!record->processStatusEffect) return next();
      // Here the effect is waited for: the UI changes and the next record starts only after it has
      // played.
      return myPlayer().ModifyStatusEffectFX(record->processStatusEffect, {this, [=, this] {
                                                                             myPlayer().ModifyStatusEffectUI(
                                                                                 record->processStatusEffect, true);
                                                                             next();
                                                                           }});
    case RecordType::Deactive:
    case RecordType::InstallBlockStuff:
    case RecordType::RemoveBlockStuff: ShowSideEffect(*record); return next();
    // These have nothing to show on this side when they come up on their own. An Apply that
    // follows a strike has normally been merged into it already.
    case RecordType::Apply:
    case RecordType::SelfHit: return next();
    // These go to the strike without absorbing what follows, so the records behind them are
    // handled in their own turn.
    case RecordType::AttackNoHit:
    case RecordType::ReverseHeal:
    case RecordType::MagicCounter: break;
    default: AbsorbProcessInfosForAttackOrHeal(*record, myPlayer());
  }
  PlaySkillAttackMotionWithProcessInfo(*attack, record, next);
}

void GamePlayerMotionHelper::StrikeBack(const Blow& blow, Record record, Action end) {
  // The attack keeps the original attacker although the defender strikes. If player 2 answers
  // player 1, the attacker stays 1, while the record's caster 2 and target 1 become striker and
  // victim.
  GamePlayer& lead = blow.hit.attacker ? *blow.hit.attacker : myPlayer();
  if (record->processType == RecordType::CounterAttack) AbsorbProcessInfosForAttackOrHeal(*record, lead);
  PlaySkillAttackMotionWithProcessInfo({.attacker = lead, .skillResult = blow.hit.skillResult}, std::move(record),
                                       std::move(end));
}

void GamePlayerMotionHelper::AbsorbProcessInfosForAttackOrHeal(ProcessInfo& record, GamePlayer& lead) {
  // Looks before it pops, so the first record that does not belong to the strike stays at the head
  // of the queue for the next step.
  while (m_appliedSkillInfo->HasAppliedSkill() && BelongsToStrike(*m_appliedSkillInfo->GetFirstProcessInfo(), record)) {
    const Record next = m_appliedSkillInfo->PopProcessInfo();
    if (next->processType == RecordType::Apply) {
      MergeApplied(record, *next);
    } else if (next->processType == RecordType::InstallBlockStuff) {
      // Shown before the motion starts, whatever timing the record carries.
      ShowSideEffect(*next);
    } else if (next->addStatusEffectTiming == ShowTiming::OnUseSkill) {
      DeferToSkillUse(record, *next);
    } else if (next->addStatusEffectTiming == ShowTiming::BeforeMotion) {
      // Shown on lead rather than on the owner of this queue: in a strike back the queue is the
      // defender's, but the effects go to the original attacker.
      ShowStatusEffect(*next, lead);
      game().ProcessRemoveBlockStuffs(next->blockStuffRemoveResults, true);
    }
  }
}

void GamePlayerMotionHelper::PlaySkillAttackMotionWithProcessInfo(const Attack& attack, Record record, Action end) {
  const auto strike =
      std::make_shared<Strike>(Strike{.attack = attack, .record = std::move(record), .end = std::move(end)});
  const ProcessInfo& info = *strike->record;
  // Judged only after the records that follow have been absorbed, since merging changes the
  // calculation data that this reads.
  strike->isCounter = IsCounterAttack(info);
  // A MagicCounter with returned damage is still a counter, and so plays a hit motion, but it
  // keeps the attack's own attacker and defender.
  const bool isTurnedRound = strike->isCounter && info.processType != RecordType::MagicCounter;
  strike->striker = isTurnedRound ? game().FindGamePlayer(info.casterPlayerNumber) : attack.attacker.Get();
  strike->victim = isTurnedRound ? game().FindGamePlayer(info.targetPlayerNumber) : attack.defenser.Get();
  strike->damage = DamageOf(info, *attack.attacker);
  // The record names a player who is not in the game, so the strike is skipped and the chain goes
  // on.
  if (!strike->striker) return strike->end();
  ShowJob(SkillMoment::PreAttack, *strike, {this, [=, this] { PlayStrike(strike); }});
}

void GamePlayerMotionHelper::PlayStrike(const StrikePtr& strike) {
  const Action motionDone{this, [=, this] {
                            strike->isMotionDone = true;
                            TryFinish(strike);
                          }};
  // A motion counts as done only after the PostAttack job, so PostAll cannot start ahead of it.
  const Action attackEnd{this, [=, this] { ShowJob(SkillMoment::PostAttack, *strike, motionDone); }};
  switch (strike->record->processType) {
    case RecordType::AttackNoMotion:
    // With no clip to raise events, the blow is landed by hand as both the skill use and the last
    // event. It comes before motionDone so that a hit still running is already counted.
    case RecordType::AttackNoMotionNoHit: LandBlow(strike, true, true); return motionDone();
    case RecordType::Heal: return strike->striker->AddHPWithProcessInfo(*strike->record, attackEnd);
    case RecordType::ReverseHeal: return PlayReverseHeal(strike, attackEnd);
    default: PlayStrikeMotion(strike, attackEnd);
  }
}

void GamePlayerMotionHelper::PlayStrikeMotion(const StrikePtr& strike, Action attackEnd) {
  const ProcessInfo& record = *strike->record;
  const bool isBaseAttack = record.processType == RecordType::BaseAttack;
  const SkillInfo* skillInfo = record.ExtractAttackerSkillInfo(strike->striker.Get());
  // A base attack without a skill still has a slot of its own, which selects its motion.
  const MotionSkill skill =
      isBaseAttack && !skillInfo ? MotionSkill{record.baseAttackSlotNumber} : MotionSkillOf(skillInfo);
  const AnimEventAction onEvent{this, [=, this](ClipCue type, int value, bool isLastEvent, const MotionInfo& step) {
                                  OnStrikeEvent(strike, type, value, isLastEvent);
                                  strike->attack.onAnimEvent(type, value, isLastEvent, step);
                                }};
  // Either event will do, but if both are missing OnUseSkill is raised. That one also shows
  // deferred effects and the OnUseSkill job before the damage lands, so nothing of the strike is
  // lost.
  const MotionCallbacks motion = WithCue({ClipCue::OnUseSkill, ClipCue::OnAttack}, onEvent, std::move(attackEnd));
  // A counter is played as a hit motion, with the victim as its target; a base attack keeps the
  // attack motion even as a counter.
  const MotionType type = strike->isCounter && !isBaseAttack ? MotionType::Hit : MotionType::Attack;
  strike->striker->playerMotion->Play(type, skill, strike->victim.Get(), motion.onAnimEvent, motion.onEnd);
}

void GamePlayerMotionHelper::PlayReverseHeal(const StrikePtr& strike, Action attackEnd) {
  // Passed as the second outcome of the shield check. The first goes straight to attackEnd, so the
  // HP loss is left out.
  const Action hurt{
      this,
      [=] { strike->striker->ReverseHealWithProcessInfo(strike->attack.skillResult, *strike->record, attackEnd); }};
  UseShieldCard(*strike->record,
                {this, [=] { strike->record->ProcessShieldCardBlock(strike->striker.Get(), attackEnd, hurt); }});
}

void GamePlayerMotionHelper::OnStrikeEvent(const StrikePtr& strike, ClipCue type, int value, bool isLastEvent) {
  const ProcessInfo& record = *strike->record;
  switch (type) {
    case ClipCue::OnCameraTargetChange: return ProcessCameraTargetChange(value);
    case ClipCue::OnBlockStuffAttack: return game().ProcessAttackBlockStuffs(record.blockStuffAttackResults);
    case ClipCue::OnSkillEvent: return ShowJob(SkillMoment::OnSkillEvent, *strike);
    case ClipCue::OnUseSkill:
      if (record.addStatusEffectTiming == ShowTiming::OnUseSkill) {
        // On the attack's attacker, who is not the striker when a counter has turned the strike
        // round.
        ShowStatusEffect(record, *strike->attack.attacker);
        game().ProcessRemoveBlockStuffs(record.blockStuffRemoveResults, true);
      }
      // Using a skill also lands the blow, so a clip needs no separate OnAttack for its damage.
      [[fallthrough]];
    case ClipCue::OnAttack:
      if (strike->victim) strike->victim->characterEffectInfo.PlayOnce(record.additionalEffect);
      return LandBlow(strike, type == ClipCue::OnUseSkill, isLastEvent);
    default: return;
  }
}

void GamePlayerMotionHelper::LandBlow(const StrikePtr& strike, bool usesSkill, bool isLastEvent) {
  // Raised before the steps run, so that a motion ending in the meantime cannot finish the strike
  // while the hit is still playing.
  ++strike->blowsRunning;
  ActionCheckList steps(this);
  if (usesSkill) {
    steps.AppendAction([=, this](const Step& done) { ShowJob(SkillMoment::OnUseSkill, *strike, done); });
  }
  // The first event takes the damage out of the strike. With a damage of 12 and a clip that raises
  // OnUseSkill and then OnAttack, the 12 lands once and the second event hits nobody.
  if (const std::optional<int> damage = std::exchange(strike->damage, std::nullopt); damage && strike->victim) {
    steps.AppendAction([=](const Step& done) {
      // A copy, because a victim in a cage strikes steps off its result.
      const auto result = std::make_shared<rules::SkillResult>();
      if (strike->attack.skillResult) result->CopyListData(*strike->attack.skillResult);
      strike->victim->HitBy({.attackPoint = damage,
                             .remainHP = strike->record->targetResData.HP,
                             .skillResult = result,
                             .attacker = strike->striker,
                             .isHitByPlayer = true,
                             .isLastAnimEvent = isLastEvent,
                             .deadType = protocol::DeadType::EnemyAttack},
                            done);
    });
  }
  steps.Run({this, [=, this] {
               --strike->blowsRunning;
               TryFinish(strike);
             }});
}

void GamePlayerMotionHelper::ShowJob(SkillMoment moment, const Strike& strike, Action onEnd) const {
  game().skillJobManager->ProcessSkillJob(moment, strike.attack.attacker.Get(), strike.record->skillJobArgument,
                                          std::move(onEnd));
}

void GamePlayerMotionHelper::TryFinish(const StrikePtr& strike) {
  // Asked both when the motion ends and when a blow ends; the later one gets through. If the
  // motion ends with one blow running, nothing happens until that blow brings the count to 0.
  // Taking end keeps the strike from finishing twice.
  if (!strike->isMotionDone || strike->blowsRunning > 0 || !strike->end) return;
  ShowJob(SkillMoment::PostAll, *strike, strike->end.Take());
}

void GamePlayerMotionHelper::ProcessCameraTargetChange(int flag) const {
  GamePlayer* enemy = myPlayer().GetEnemyPlayer();
  if (!enemy) return;
  InGameCamera& camera = *game().gameCamera;
  // The number comes from the clip and follows the enum's order: 0 follows the enemy, 3 the
  // enemy's fort if there is one. Reordering the enum would change what existing clips do, and a
  // number outside it does nothing.
  switch (static_cast<CameraTarget>(flag)) {
    case CameraTarget::FollowEnemy: camera.FollowCamera(enemy); break;
    case CameraTarget::LiftEnemy: camera.ChangePlayerBlockLayerForCutIn(enemy); break;
    case CameraTarget::FollowAndLiftSelf:
      camera.FollowCamera(node());
      camera.ChangePlayerBlockLayerForCutIn(&myPlayer());
      break;
    case CameraTarget::FollowEnemyFort:
      if (enemy->gameBaseCamp) camera.FollowCamera(enemy->gameBaseCamp);
      break;
    case CameraTarget::LiftEnemyFort:
      if (enemy->gameBaseCamp) camera.ChangePlayerBaseBlockLayerForCutIn(enemy);
      break;
  }
}

}  // namespace orvane::match
