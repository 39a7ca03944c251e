/*
 * Follows a clip's position by the App's unscaled clock and passes the current settings to a
 * voice, if there is a speaker.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>
#include <cmath>

namespace orvane::inline engine {

void SoundSource::Play() {
  Stop();
  if (!clip || !activeAndEnabled()) return;
  m_playing = clip;
  m_position = 0;
  m_startFrame = FrameCount();
  if (const auto& speaker = Mixer::Current().speaker())
    m_voice = std::make_unique<Voice>(speaker, clip, VoiceSettings());
}

void SoundSource::Stop() {
  m_voice.reset();
  m_playing.reset();
}

void SoundSource::OnEnabled() {
  if (playOnEnable) Play();
}

void SoundSource::OnLateFrame() {
  if (!m_playing) return;
  const Voice::Settings settings = VoiceSettings();
  // The delta of the starting frame covers time before `Play`, so it is not counted.
  if (FrameCount() != m_startFrame) m_position += UnscaledDeltaTime() * settings.pitch;
  if (m_position >= m_playing->length()) {
    // A clip without length cannot loop; `fmod` by zero would make the position NaN.
    if (!loop || m_playing->length() <= 0) return Stop();
    m_position = std::fmod(m_position, m_playing->length());
  }
  if (m_voice) m_voice->Apply(settings);
}

Voice::Settings SoundSource::VoiceSettings() const {
  constexpr float kLowestPitch = 0.05f;
  // A pitch above zero keeps the position moving, so a clip that does not loop comes to its end.
  return {volume * Mixer::Current().Gain(group), std::max(pitch, kLowestPitch), loop};
}

}  // namespace orvane::inline engine
