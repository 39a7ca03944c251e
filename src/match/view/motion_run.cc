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

bool AnswersEffectEvent(const EffectInfo& effect, int eventNumber) {
  return effect.effectType == MotionEvent::OnAnimEffect && (eventNumber < 0 || eventNumber == effect.eventNumber);
}

}  // namespace

void MotionRun::Start(std::shared_ptr<MotionRun> run) {
  // A hidden character runs no routines, and the match must not wait for it.
  if (!run->m_host.active()) return run->Finish();
  run->m_host.StartRoutine([run]() -> Routine { co_await run->PlaySteps(); });
}

Routine MotionRun::PlaySteps() {
  for (const MotionInfo& step : m_play.motionInfos) {
    m_step = &step;
    co_await (step.animName == AnimNameType::None ? PlayEffectsOnly() : PlayState());
    co_await NextFrame();
  }
  Finish();
}

void MotionRun::Finish() {
  m_step = nullptr;
  m_request.onEffectEnd();
  m_request.onEnd();
}

Routine MotionRun::PlayState() {
  PlayEffects(Select(PlayTiming::Instantly), m_request.onEffectEnd);
  const Ref<Animator> animator = m_host.avatarAnimator;
  if (animator && animator->active()) {
    const auto play = m_request.stunEndsStep ? PlayAndCallFuncAfterAnimEnd2 : PlayAndCallFuncAfterAnimEnd;
    co_await Completion([&](Action done) { play(&m_host, animator, EnumName(m_step->animName), done, {}); });
  }
  PlayEffects(Select(PlayTiming::AnimEnd), m_request.onEffectEnd);
}

Routine MotionRun::PlayEffectsOnly() {
  Effects all;
  for (const EffectInfo& effect : m_step->effectInfoList) all.push_back(&effect);
  if (all.empty()) co_return;
  co_await Completion([&](Action done) { PlayEffects(all, m_request.onEffectEnd, done); });
}

MotionRun::Effects MotionRun::Select(PlayTiming timing, int eventNumber) const {
  Effects selected;
  for (const EffectInfo& effect : m_step->effectInfoList) {
    const bool isDue = effect.loop || (effect.playTiming == timing && !m_played.contains(&effect));
    const bool isCalled = effect.playTiming != PlayTiming::AnimEvent ||
                          (timing == PlayTiming::AnimEvent && AnswersEffectEvent(effect, eventNumber));
    if (isDue && isCalled) selected.push_back(&effect);
  }
  return selected;
}

void MotionRun::PlayEffects(const Effects& effects, const Action& onEnd, const Action& onAnyEnd) {
  if (effects.empty()) return onEnd();
  // The group ends with the first effect that can be seen.
  const auto isSeen = [](const EffectInfo* effect) { return effect->effectPrefab != nullptr; };
  const EffectInfo* leader = *std::find_if(effects.begin(), effects.end() - 1, isSeen);
  for (const EffectInfo* effect : effects) {
    m_played.insert(effect);
    PlayEffect(*effect, {&m_host, [onAnyEnd, onGroupEnd = effect == leader ? onEnd : Action()] {
                           onAnyEnd();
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
  return std::none_of(m_step + 1, std::to_address(m_play.motionInfos.end()),
                      [](const MotionInfo& later) { return later.HasAnimEventEffect(EventRaisedBy(later.animName)); });
}

}  // namespace orvane::match
