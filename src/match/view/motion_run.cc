/*
 * Steps a character through a motion. PlayNextStep takes up a step, PlayState starts its animation
 * and first effects, and OnAnimationEnd and OnEffectEnd report to CheckEnd, which books the next
 * PlayNextStep once both are through. SetEvent comes from outside while a step runs, starts the
 * effects that wait for that event and passes it on to the request. The callbacks hold a shared
 * pointer to the run, so a shared_ptr must own it before Start. After the last step Finish calls
 * the request's end callbacks.
 */
#include "match/view/motion_run.h"

#include "client/toolbox/timed_calls.h"
#include "core/lists.h"
#include "match/avatar/game_player.h"
#include "match/view/character_effect_info.h"

namespace orvane::match {
namespace {

using MotionEvent = CharacterAnimEvent::EffectType;

MotionEvent EventRaisedBy(AnimNameType state) {
  switch (state) {
    case AnimNameType::Attack: return MotionEvent::OnAttack;
    case AnimNameType::Hit: return MotionEvent::OnHit;
    case AnimNameType::Skill:
    case AnimNameType::Skill1:
    case AnimNameType::Skill2:
    case AnimNameType::Skill3: return MotionEvent::OnUseSkill;
    default: return MotionEvent::OnDie;
  }
}

// A negative number is answered by every effect of this type, whereas 3 is answered only by those
// numbered 3.
bool AnswersEffectEvent(const EffectInfo& effect, int eventNumber) {
  return effect.effectType == MotionEvent::OnAnimEffect && (eventNumber < 0 || eventNumber == effect.eventNumber);
}

}  // namespace

void MotionRun::Start(const std::shared_ptr<MotionRun>& run) {
  // A hidden character runs no routines, and the match must not wait for it.
  if (!run->m_host.active()) return run->Finish();
  run->PlayNextStep();
}

Action MotionRun::Later(void (MotionRun::*step)()) {
  return {&m_host, [self = shared_from_this(), step] { ((*self).*step)(); }};
}

void MotionRun::PlayNextStep() {
  const std::vector<MotionInfo>& steps = m_play.motionInfos;
  // The index begins at -1, so the first call lands on step 0, and a motion without steps goes
  // straight to Finish.
  if (!HasIndex(steps, ++m_stepIndex)) return Finish();
  m_step = &steps[static_cast<size_t>(m_stepIndex)];
  m_animEnd = m_effectEnd = m_callEndAction = false;
  if (m_step->animName != AnimNameType::None) return PlayState();

  // With no animation to wait for, all effects start together whatever their timing, and the first
  // of them to end ends the step.
  m_animEnd = true;
  Effects all;
  for (const EffectInfo& effect : m_step->effectInfoList) all.push_back(&effect);
  if (!all.empty()) return PlayEffects(all, m_request.onEffectEnd);
  m_effectEnd = true;
  CheckEnd();
}

void MotionRun::Finish() {
  // Cleared before the callbacks run, so that a late SetEvent or OnEffectEnd finds no step and
  // does nothing.
  m_step = nullptr;
  m_request.onAnimEvent = {};
  m_request.onEffectEnd();
  m_request.onEnd.Take()();
}

void MotionRun::PlayState() {
  // A listener may hear onEffectEnd several times in one run: an empty group calls it at once, and
  // Finish calls it again.
  PlayEffects(Select(PlayTiming::Instantly), m_request.onEffectEnd);
  const Ref<Animator> animator = m_host.avatarAnimator;
  if (!animator || !animator->active()) return OnAnimationEnd();
  const auto play = m_request.stunEndsStep ? PlayAndCallFuncAfterAnimEnd2 : PlayAndCallFuncAfterAnimEnd;
  play(&m_host, animator, EnumName(m_step->animName), Later(&MotionRun::OnAnimationEnd), {});
}

void MotionRun::OnAnimationEnd() {
  m_animEnd = true;
  PlayEffects(Select(PlayTiming::AnimEnd), m_request.onEffectEnd);
  // The step does not wait for what its effects still show.
  m_effectEnd = true;
  CheckEnd();
}

void MotionRun::OnEffectEnd(int step) {
  // An effect started in step 0 that ends during step 1 still carries 0, and must not end step 1.
  if (step != m_stepIndex || !m_step) return;
  m_effectEnd = true;
  CheckEnd();
}

void MotionRun::CheckEnd() {
  // The exchange lets one caller through per step; a second effect ending would otherwise book
  // PlayNextStep twice and skip a step. Waiting for the next frame also keeps m_step in place
  // while PlayEffects is still in its loop.
  if (!m_animEnd || !m_effectEnd || std::exchange(m_callEndAction, true)) return;
  CallFuncOnNextFrame(&m_host, Later(&MotionRun::PlayNextStep));
}

MotionRun::Effects MotionRun::Select(PlayTiming timing, int eventNumber) const {
  Effects selected;
  for (const EffectInfo& effect : m_step->effectInfoList) {
    // A looping effect is due at each call, whatever its timing; the others start once per run,
    // even if their event comes again.
    const bool isDue = effect.loop || (effect.playTiming == timing && !m_played.contains(&effect));
    const bool isCalled = effect.playTiming != PlayTiming::AnimEvent ||
                          (timing == PlayTiming::AnimEvent && AnswersEffectEvent(effect, eventNumber));
    if (isDue && isCalled) selected.push_back(&effect);
  }
  return selected;
}

void MotionRun::PlayEffects(const Effects& effects, const Action& onEnd) {
  if (effects.empty()) return onEnd();
  // The group ends with the first effect that can be seen.
  const auto isSeen = [](const EffectInfo* effect) { return effect->effectPrefab != nullptr; };
  // The search stops short of the last effect, which so becomes the leader when none has a prefab.
  // Of three effects where only the second and third have one, the second leads.
  const EffectInfo* leader = *std::find_if(effects.begin(), effects.end() - 1, isSeen);
  for (const EffectInfo* effect : effects) {
    m_played.insert(effect);
    PlayEffect(*effect, {&m_host, [self = shared_from_this(), step = m_stepIndex,
                                   onGroupEnd = effect == leader ? onEnd : Action()] {
                           self->OnEffectEnd(step);
                           onGroupEnd();
                         }});
  }
}

void MotionRun::PlayEffect(const EffectInfo& effect, Action onEnd) {
  if (effect.applyTarget == EffectInfo::ApplyTarget::Enemy && !m_step->isTargetMotion) {
    GamePlayerMotion* other = m_request.target ? m_request.target->Get<GamePlayerMotion>() : nullptr;
    return other ? other->PlayTargetAnim(effect.GetTargetMotionInfo(), nullptr, onEnd) : onEnd();
  }
  if (!m_host.m_effectInfo) return onEnd();
  Node* shown = m_host.m_effectInfo->PlayEffectInfo(effect, onEnd, true);
  if (shown && m_step->isTargetMotion) shown->SetParent(&m_host, Keep::kWorld);
}

void MotionRun::SetEvent(MotionEvent type, int number) {
  if (!m_step) return;
  if (type == MotionEvent::OnAnimEffect) PlayEffects(Select(PlayTiming::AnimEvent, number), {});
  m_request.onAnimEvent(type, number, IsLastAnimEvent(), *m_step);
}

bool MotionRun::IsLastAnimEvent() const {
  // Only later steps are searched, so during the last step the range is empty and the answer is
  // true.
  return std::none_of(m_step + 1, std::to_address(m_play.motionInfos.end()),
                      [](const MotionInfo& later) { return later.HasAnimEventEffect(EventRaisedBy(later.animName)); });
}

}  // namespace orvane::match
