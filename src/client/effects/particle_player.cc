#include "client/effects/particle_player.h"

#include "client/assets/asset_manager.h"
#include "core/lists.h"
#include "engine/animation/animator.h"

namespace orvane::inline client {

void ParticlePlayer::OnEnabled() {
  // Heard afresh each time, because the template may give it its animator after it.
  if (auto* animator = Get<Animator>()) {
    animator->eventRaised.Remove(Owner(this));
    animator->On("OnPlay", this, &ParticlePlayer::OnPlay);
  }
  if (playOnAwake) Play(0);
}

void ParticlePlayer::OnDisabled() {
  ++m_timesHidden;
  m_onEvent = m_onEnd = nullptr;
}

void ParticlePlayer::Play(int particleIndex) {
  const Ref<ParticleSystem> system = ValueAt(particleObj, particleIndex);
  if (!system) return;
  system->SetTime(0);
  system->Play();
  CallAfter(destroyTime > 0 ? destroyTime : system->duration(), {this, &ParticlePlayer::End});
}

void ParticlePlayer::JustPlayAll() {
  for (const Ref<ParticleSystem>& system : particleObj) {
    if (!system) continue;
    system->SetTime(0);
    system->Play();
  }
}

void ParticlePlayer::ReportMoments(Action onEvent, Action onEnd) {
  if (eventTime <= destroyTime) {
    m_onEvent = onEvent.Take();
    CallAfter(eventTime, {this, [this] { m_onEvent.Take()(); }});
  }
  if (destroyTime > 0) {
    m_onEnd = onEnd.Take();
    CallAfter(destroyTime, {this, [this] { m_onEnd.Take()(); }});
  }
  onEvent();
  onEnd();
}

void ParticlePlayer::End() {
  // Taken first, because giving the effect back drops them.
  const Action onEvent = m_onEvent.Take();
  const Action onEnd = m_onEnd.Take();
  const int timesHidden = m_timesHidden;
  onPlayEnd();
  // The callback may have given it back already, and it may be playing for someone else by now.
  if (selfDestroy && timesHidden == m_timesHidden) AssetManager::DestroyGameObject(node());
  onEvent();
  onEnd();
}

}  // namespace orvane::inline client
