/*
 * Plays the side that is hit. Each call of HitPlayer is one blow, which takes records from the
 * queue until it meets one that belongs to a later blow or finds none due. Every record taken is
 * merged with its applied results, announced by a PreHit job, given its shield card and then
 * shown, with most paths coming back through a PostHit job to PlaySkillHitMotion. In a fight the
 * queue outlives the single blow, so its position is the state that successive blows share.
 */
#include "core/action_check_list.h"
#include "match/avatar/combat/fight_records.h"
#include "match/avatar/combat/motion_cue.h"
#include "match/avatar/game_player.h"
#include "match/avatar/moves/game_prison.h"
#include "match/avatar/skills/skill_job_manager.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/orvane_game.h"
#include "rules/events/status_effect_result.h"

namespace orvane::match {
namespace {

// One of these at the head of the queue ends a blow that has already shown its hit; the record is
// left for the next blow.
constexpr std::array kWaitForOwnBlow{RecordType::BaseAttack,     RecordType::Attack,    RecordType::AttackNoStiff,
                                     RecordType::AttackNoMotion, RecordType::CastDebuf, RecordType::SelfHit};
constexpr std::array kPlainHits{RecordType::BaseAttack, RecordType::Attack, RecordType::AttackNoMotion};
constexpr std::array kStatusChanges{RecordType::Activate, RecordType::Deactive, RecordType::StatusEffectModified};

/// The record's first skill that acts on the player; with `isOwn`, only one that the player has cast too.
const SkillInfo* FindSkillOn(const ProcessInfo& record, uint32_t playerNumber, bool isOwn) {
  // The result points into the record's own list, so it holds only while the record lives and its
  // skills are not added to. It is null if none matches.
  return FindIf(record.skillInfos, [=](const SkillInfo& skill) {
    return skill.appliedSkill->targetPlayerNumber == playerNumber &&
           (!isOwn || skill.appliedSkill->casterPlayerNumber == playerNumber);
  });
}

void ShowSpentMp(GamePlayer& player, const SkillInfo* skillInfo) {
  if (!skillInfo || !player.PlayerInfo2D) return;
  const rules::AppliedSkill& skill = *skillInfo->appliedSkill;
  if (skill.casterPlayerNumber != player.PlayerNumber() || !skill.usedResData || skill.usedResData->MP == 0) return;
  player.PlayerInfo2D->ShowMp(skill.usedResData->MP);
}

}  // namespace

void GamePlayerMotionHelper::HitPlayer(const HitByArg& hit, AnimEventAction onAnimEvent, Action onHitDone) {
  // In a fight the attacker has filled the queue beforehand. Filling it again here would make the
  // second blow start over at the first record.
  if (!hit.isHitByPlayer) SetAppliedSkillInfo(hit.skillResult);
  const auto blow = std::make_shared<const Blow>(Blow{hit, std::move(onAnimEvent), std::move(onHitDone)});
  if (m_appliedSkillInfo->HasAppliedSkill()) return PlaySkillHitMotion(blow, true);
  PlayDefenserMotion(*blow, nullptr, blow->end);
}

void GamePlayerMotionHelper::PlaySkillHitMotion(const BlowPtr& blow, bool firstHit) {
  // With BaseAttack, Apply, BaseAttack in the queue, the first blow takes the first two and stops
  // at the third. The second blow arrives with firstHit set and takes that one.
  if (!firstHit && Contains(kWaitForOwnBlow, m_appliedSkillInfo->GetFirstProcessType())) return blow->end();
  const Record record = m_appliedSkillInfo->PopProcessInfoWithTiming(RecordTiming::Hit);
  if (!record) return blow->end();

  // Merged first, because the PreHit job below may need the job argument that an applied record
  // brings.
  AbsorbProcessInfosForHit(*record);
  ActionCheckList steps(this);
  steps.AppendAction([=, this](const Step& done) {
    game().skillJobManager->ProcessSkillJob(SkillMoment::PreHit, &myPlayer(), record->skillJobArgument, done);
  });
  steps.AppendAction([=, this](const Step& done) { UseShieldCard(*record, done); });
  steps.Run({this, [=, this] { PlaySkillHitMotionWithProcessInfo(blow, firstHit, record); }});
}

void GamePlayerMotionHelper::AbsorbProcessInfosForHit(ProcessInfo& record) {
  const bool isCounterOnMe =
      record.processType == RecordType::CounterAttack && record.targetPlayerNumber == myPlayer().PlayerNumber();
  if (!isCounterOnMe && !Contains(kPlainHits, record.processType)) return;

  auto& queue = m_appliedSkillInfo->processInfos;
  // Status changes are stepped over and stay queued, while applied records behind them are merged.
  // With Activate, Apply, Attack, the Apply is taken out, the Activate remains and the Attack ends
  // the search.
  for (auto next = queue.begin(); next != queue.end();) {
    const ProcessInfo& applied = **next;
    if (Contains(kStatusChanges, applied.processType)) {
      ++next;
      continue;
    }
    if (applied.processType != RecordType::Apply) return;
    record.targetPlayerNumber = applied.targetPlayerNumber;
    AppendAll(record.skillInfos, applied.skillInfos);
    if (!record.skillJobArgument) record.skillJobArgument = applied.skillJobArgument;
    // Erased last, because applied refers to the record that this entry holds.
    next = queue.erase(next);
  }
}

void GamePlayerMotionHelper::PlaySkillHitMotionWithProcessInfo(const BlowPtr& blow, bool firstHit,
                                                               const Record& record) {
  const auto next = [=, this](bool isStillFirst) {
    const Action goOn{this, [=, this] { PlaySkillHitMotion(blow, isStillFirst); }};
    return Action{this, [=, this] {
                    game().skillJobManager->ProcessSkillJob(SkillMoment::PostHit, &myPlayer(), record->skillJobArgument,
                                                            goOn);
                  }};
  };
  const Action afterHit = next(false);
  // Keeps firstHit as it was, so a record that is no hit does not use the blow up: after an
  // Activate, the same blow may still take the Attack behind it.
  const Action passOver = next(firstHit);
  if (ShowSideEffect(*record)) return passOver();
  if (Contains(kPlainHits, record->processType)) return PlaySkillHitMotion_NormalAttack(blow, record, afterHit);

  switch (record->processType) {
    case RecordType::AttackNoStiff: return afterHit();
    case RecordType::Apply: return passOver();
    case RecordType::CounterAttack:
    case RecordType::CounterCastDebuf:
      // Only the last blow of a motion is answered.
      if (!blow->hit.isLastAnimEvent) return passOver();
      // Both sides hold the counter, but only its caster strikes back.
      if (record->casterPlayerNumber == myPlayer().PlayerNumber()) return StrikeBack(*blow, record, afterHit);
      if (record->processType == RecordType::CounterCastDebuf) return blow->end();
      return PlaySkillHitMotion_NormalAttack(blow, record, afterHit);
    case RecordType::CastDebuf: return PlayDefenserMotion(*blow, nullptr, afterHit);
    case RecordType::StatusEffectApply:
      if (const rules::ProcessStatusEffectPtr& effect = record->processStatusEffect) {
        // The effect is played only when it is applied; other kinds of processing change just the
        // UI.
        if (effect->processType == rules::ProcessStatusEffect::ProcessType::Apply)
          myPlayer().ModifyStatusEffectFX(effect, nullptr);
        myPlayer().ModifyStatusEffectUI(effect, true);
      }
      return passOver();
    default: PlayDefenserMotion(*blow, FindSkillOn(*record, myPlayer().PlayerNumber(), false), afterHit);
  }
}

void GamePlayerMotionHelper::PlaySkillHitMotion_NormalAttack(const BlowPtr& blow, const Record& record, Action end) {
  // What the blow brings about shows together with it.
  while (const Record head = m_appliedSkillInfo->GetFirstProcessInfo()) {
    // ShowSideEffect both shows the record and tells whether it could, so the record is popped
    // only afterwards. One that needs a motion stays in the queue.
    if (!head->CheckProcessTiming(RecordTiming::Hit) || !ShowSideEffect(*head)) break;
    m_appliedSkillInfo->PopProcessInfo();
  }
  // The first outcome goes straight to end, without a hit motion. In the second, the motion uses a
  // skill only if the player has cast it on itself.
  record->ProcessShieldCardBlock(
      &myPlayer(), end,
      {this, [=, this] { PlayDefenserMotion(*blow, FindSkillOn(*record, myPlayer().PlayerNumber(), true), end); }});
}

void GamePlayerMotionHelper::PlayDefenserMotion(const Blow& blow, const SkillInfo* skillInfo, Action end) {
  constexpr auto kOnHit = CharacterAnimEvent::EffectType::OnHit;
  GamePlayer& me = myPlayer();
  // The remaining HP must be filled in by now: an empty optional compares as less than 1 and would
  // count as a death.
  const bool isFatal = blow.hit.remainHP < 1;
  if (isFatal || me.IsInPrison()) {
    // Comes before DieOfHit, which gets the same hit and so sees the result with the ended skills
    // already removed.
    if (me.IsCageOn()) ShakeCage(blow);
    // No motion plays on this path, so the event is raised by hand for whoever waits on it.
    blow.onAnimEvent(kOnHit, 0, true, {});
    return isFatal ? me.DieOfHit(blow.hit, end) : end();
  }
  ShowSpentMp(me, skillInfo);
  const MotionCallbacks motion = WithCue({kOnHit}, blow.onAnimEvent, std::move(end));
  me.playerMotion->Play(MotionType::Hit, MotionSkillOf(skillInfo), blow.hit.attacker.Get(), motion.onAnimEvent,
                        motion.onEnd);
}

/// A prisoner's skills are not shown, so the rest of the hit is dropped.
void GamePlayerMotionHelper::ShakeCage(const Blow& blow) {
  myPlayer().playerCage()->Hit();
  while (const Record record = m_appliedSkillInfo->PopProcessInfoWithTiming(RecordTiming::Hit)) {
    // The loop empties what is due for the hit, but only ended skills are also taken out of the
    // result.
    if (record->processType != RecordType::Deactive || !blow.hit.skillResult) continue;
    for (const SkillInfo& skill : record->skillInfos) blow.hit.skillResult->RemoveAppliedSkillInfo(skill.appliedSkill);
  }
}

}  // namespace orvane::match
