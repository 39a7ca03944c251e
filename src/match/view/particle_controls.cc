/*
 * Lets animation clips and timers run particle systems. ParticleActivator turns a clip event's
 * name into one of its methods and the event's number into an index, and it silences its systems
 * on appearing so that the clip alone starts them. ART_ParticlePauseTimer pauses a system after a
 * delay. ART_ParticleSeamlessLoop fixes the seed, then restarts its system whenever its interval
 * checker says so.
 */
#include "match/view/particle_controls.h"

#include <map>

#include "client/effects/one_shot_effects.h"
#include "core/lists.h"

namespace orvane::match {
namespace {

void StartParticles(const Ref<ParticleSystem>& system, bool restart) {
  if (!system) return;
  system->SetActive(true);
  if (restart) system->Stop();
  system->Play();
}

void StopParticles(const Ref<ParticleSystem>& system) {
  if (system) system->Stop();
}

}  // namespace

void ParticleActivator::OnClipEvent(const ClipEvent& event) {
  // The keys are matched against the names in clip events, so a renamed method should keep its
  // key. A name that is not in the table is ignored.
  static const std::map<std::string, void (ParticleActivator::*)(int)> kMethods{
      {"ParticleGroupPlay", &ParticleActivator::ParticleGroupPlay},
      {"ParticleGroupForcePlay", &ParticleActivator::ParticleGroupForcePlay},
      {"ParticleGroupStop", &ParticleActivator::ParticleGroupStop},
      {"ParticlePlay", &ParticleActivator::ParticlePlay},
      {"ParticleForcePlay", &ParticleActivator::ParticleForcePlay},
      {"ParticleStop", &ParticleActivator::ParticleStop},
      {"ParticlePauseResume", &ParticleActivator::ParticlePauseResume},
      {"ParticleSpawnPlay", &ParticleActivator::ParticleSpawnPlay},
      {"ParticleSpawnNoRotationPlay", &ParticleActivator::ParticleSpawnNoRotationPlay},
      {"ParticleSpawnScalePlay", &ParticleActivator::ParticleSpawnScalePlay},
      {"EnableEffectObject", &ParticleActivator::EnableEffectObject},
      {"ForceEnableEffectObject", &ParticleActivator::ForceEnableEffectObject},
      {"DisableEffectObject", &ParticleActivator::DisableEffectObject},
  };
  const auto method = kMethods.find(event.name);
  if (method != kMethods.end()) (this->*method->second)(static_cast<int>(event.number));
}

// Its particles wait for the clip.
void ParticleActivator::OnEnabled() {
  // A copy that joins the single systems with those of every group; a system listed in both is
  // merely stopped twice.
  ParticleGroup all = particlesys;
  for (const ParticleGroup& group : particleGroup) AppendAll(all, group);
  for (const Ref<ParticleSystem>& system : all) {
    if (system) system->playOnAwake = false;
    StopParticles(system);
  }
}

void ParticleActivator::OnDisabled() {
  for (int i = 0; i < Count(effectObjects); ++i) DisableEffectObject(i);
}

void ParticleActivator::ParticleGroupPlay(int i) {
  for (const Ref<ParticleSystem>& system : ValueAt(particleGroup, i)) StartParticles(system, true);
}

void ParticleActivator::ParticleGroupForcePlay(int i) {
  for (const Ref<ParticleSystem>& system : ValueAt(particleGroup, i)) {
    // The return leaves the whole group, not just this system: with idle, emitting, idle, the
    // first is started and the third stays idle.
    if (system && system->isEmitting()) return;
    StartParticles(system, false);
  }
}

void ParticleActivator::ParticleGroupStop(int i) { std::ranges::for_each(ValueAt(particleGroup, i), StopParticles); }

void ParticleActivator::ParticlePlay(int i) { StartParticles(ValueAt(particlesys, i), false); }

void ParticleActivator::ParticleForcePlay(int i) { StartParticles(ValueAt(particlesys, i), true); }

void ParticleActivator::ParticleStop(int i) { StopParticles(ValueAt(particlesys, i)); }

void ParticleActivator::ParticlePauseResume(int i) {
  const Ref<ParticleSystem> system = ValueAt(particlesys, i);
  if (!system) return;
  system->SetActive(true);
  // An emitting system is paused and a paused one goes on. One that is neither is made active but
  // not played.
  if (system->isEmitting()) return system->Pause();
  if (system->isPaused()) system->Play();
}

void ParticleActivator::Spawn(int i, Quat rotation) {
  Node* effect = Instantiate(ValueAt(particlePrefabs, i));
  if (!effect) return;
  // Only place and rotation are passed on, not the scale, which ParticleSpawnScalePlay also hands
  // over. No reference is kept, so the other methods cannot stop what was spawned.
  effect->SetPosition(node()->position());
  effect->SetRotation(rotation);
}

void ParticleActivator::ParticleSpawnScalePlay(int i) {
  StartParticlePlayerOnceWithPrefab(ValueAt(particlePrefabs, i),
                                    {node()->position(), node()->rotation(), node()->localScale()});
}

void ParticleActivator::ForceEnableEffectObject(int i) {
  // Hiding comes first because an object already shown would otherwise see no change.
  DisableEffectObject(i);
  EnableEffectObject(i);
}

void ParticleActivator::ShowEffectObject(int i, bool show) {
  if (const Ref<Node> object = ValueAt(effectObjects, i)) object->SetActive(show);
}

void ART_ParticlePauseTimer::OnCreated() {
  // A system that was assigned beforehand takes precedence over the one on the node.
  if (!particlesys) particlesys = Get<ParticleSystem>();
}

void ART_ParticlePauseTimer::OnEnabled() {
  if (particlesys) CallAfter(pauseTime, {particlesys, [system = particlesys] { system->Pause(); }});
}

void ART_ParticleSeamlessLoop::OnStarted() {
  if (!ps) ps = Get<ParticleSystem>();
  ResetLoop();
}

void ART_ParticleSeamlessLoop::StartLoop() {
  if (!ps) return;
  ps->seed = seed;
  // The system's own looping is turned off because OnLateFrame does the repeating; both at once
  // would compete. The seed is set before Play, so that each pass draws the same random values.
  ps->loop = ps->prewarm = false;
  intervalChecker.emplace(loopDuration);
  ps->Play();
}

void ART_ParticleSeamlessLoop::StopLoop() {
  // Emptying the checker is what ends the repeating, so it happens even when there is no system.
  intervalChecker.reset();
  if (!ps) return;
  ps->Stop();
  ps->Clear();
}

void ART_ParticleSeamlessLoop::ResetLoop() {
  StopLoop();
  StartLoop();
}

void ART_ParticleSeamlessLoop::OnLateFrame() {
  // Unlike ResetLoop, this restarts without Clear, so that particles of the last pass can live on
  // into the next.
  if (intervalChecker && intervalChecker->Check()) StartParticles(ps, true);
}

}  // namespace orvane::match
