/*
 * Keeps an App's volume levels and turns them into playing factors.
 */
#include "engine/audio/mixer.h"

#include <cmath>

#include "core/per_app.h"
#include "engine/audio/speaker.h"
#include "engine/scene/app.h"

namespace orvane::inline engine {

Mixer::Mixer() {
  if (!App::Current().headless()) m_speaker = Speaker::Open();
}

Mixer& Mixer::Current() {
  static PerApp<Mixer> mixer;
  return *mixer;
}

float Mixer::Gain(SoundGroup group) const {
  // Adding decibels multiplies factors: -6 for Master and -14 for the group make -20, a factor of
  // 0.1.
  const float decibels = Level(SoundGroup::Master) + (group == SoundGroup::Master ? 0 : Level(group));
  return std::pow(10.0f, decibels / 20);
}

}  // namespace orvane::inline engine
