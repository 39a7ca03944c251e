#pragma once

#include <optional>
#include <vector>

#include "engine/animation/particles.h"
#include "engine/scene/template.h"
#include "match/view/anim_events.h"
#include "match/view/interval_checker.h"

namespace orvane::match {

/// Lets a clip run particles and effects: each method is an event, whose number is an index into one of the lists.
class ParticleActivator final : public ClipEventListener {
 public:
  using ParticleGroup = std::vector<Ref<ParticleSystem>>;

  std::vector<ParticleGroup> particleGroup;
  std::vector<Ref<ParticleSystem>> particlesys;
  std::vector<TemplatePtr> particlePrefabs;
  std::vector<Ref<Node>> effectObjects;

  /// Restarts them all.
  void ParticleGroupPlay(int i);
  /// Starts them as far as the first that is emitting.
  void ParticleGroupForcePlay(int i);
  void ParticleGroupStop(int i);
  void ParticlePlay(int i);
  /// Restarts it.
  void ParticleForcePlay(int i);
  void ParticleStop(int i);
  void ParticlePauseResume(int i);
  void ParticleSpawnPlay(int i) { Spawn(i, node()->rotation()); }
  void ParticleSpawnNoRotationPlay(int i) { Spawn(i, kNoRotation); }
  void ParticleSpawnScalePlay(int i);
  void EnableEffectObject(int i) { ShowEffectObject(i, true); }
  /// Shows it afresh.
  void ForceEnableEffectObject(int i);
  void DisableEffectObject(int i) { ShowEffectObject(i, false); }

  void OnClipEvent(const ClipEvent& event) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Spawn(int i, Quat rotation);
  void ShowEffectObject(int i, bool show);
};

/// Freezes the particles on its node some time after they appear.
class ART_ParticlePauseTimer final : public Component {
 public:
  /// By default those on its node.
  Ref<ParticleSystem> particlesys;
  float pauseTime = 0;

 private:
  void OnCreated() override;
  void OnEnabled() override;
};

/// Replays the particles on its node at an interval, each time alike, so that the joins do not show.
class ART_ParticleSeamlessLoop final : public Component {
 public:
  float loopDuration = 1;
  uint32_t seed = 1;
  /// By default those on its node.
  Ref<ParticleSystem> ps;

  void StartLoop();
  /// Also removes the particles.
  void StopLoop();
  void ResetLoop();

 private:
  void OnStarted() override;
  void OnLateFrame() override;
  void OnDisabled() override { StopLoop(); }

  // None while it is stopped.
  std::optional<IntervalChecker> intervalChecker;
};

}  // namespace orvane::match
