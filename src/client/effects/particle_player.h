#pragma once

#include <vector>

#include "core/callback.h"
#include "engine/animation/particles.h"

namespace orvane::inline client {

/// The timing on the root of every effect: it starts the particles, and reports the effect's moment and its end.
class ParticlePlayer final : public Component {
 public:
  std::vector<Ref<ParticleSystem>> particleObj;
  bool playOnAwake = true;
  /// Its length in seconds. 0 takes that of the particles; a negative one marks an effect that stays.
  float destroyTime = 0;
  /// Whether it gives itself back at its end.
  bool selfDestroy = false;
  /// When it lands its blow.
  float eventTime = 0;
  Action onPlayEnd;

  /// Plays one of the systems and starts a wait for the end; nothing for an index that has none.
  void Play(int particleIndex);
  /// The same, for a clip of an animator beside it.
  void OnPlay(int particleNumber) { Play(particleNumber); }
  /// With no wait.
  void JustPlayAll();

  /// Calls these at `eventTime` and `destroyTime`, or as the effect ends if that is sooner, and at once where such a
  /// time is not set. Hiding the effect before then drops them.
  void ReportMoments(Action onEvent, Action onEnd);

  /// For the pool, so that the next user does not get this one's callback.
  void OnReturnedToPool() { onPlayEnd = nullptr; }

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void End();

  Action m_onEvent;
  Action m_onEnd;
  int m_timesHidden = 0;
};

}  // namespace orvane::inline client
