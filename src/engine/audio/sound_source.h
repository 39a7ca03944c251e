#pragma once

#include <memory>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/speaker.h"
#include "engine/scene/component.h"

namespace orvane::inline engine {

/// Plays a clip, in real time. Whether it is playing follows from the App's clock alone, so it is the same with and
/// without a sound card. Changes to the fields are heard from the end of the frame; deactivation stops it.
class SoundSource : public Component {
 public:
  SoundClipPtr clip;
  SoundGroup group = SoundGroup::Effects;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;

  /// Starts the clip from its beginning. Does nothing without a clip or on an inactive node.
  void Play();
  void Stop();
  bool isPlaying() const { return m_playing != nullptr; }

 private:
  void OnEnabled() override;
  void OnLateFrame() override;
  void OnDisabled() override { Stop(); }

  Voice::Settings VoiceSettings() const;

  SoundClipPtr m_playing;
  float m_position = 0;
  int64_t m_startFrame = 0;
  std::unique_ptr<Voice> m_voice;
};

}  // namespace orvane::inline engine
