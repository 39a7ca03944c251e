#pragma once

#include <string>

#include "engine/audio/sound_source.h"

namespace orvane::inline client {

/// Plays a sound when its node appears, or when the control on its node is used:
/// `ui.Emoji("✨", 90).With<SoundPlayer>("ItemChime")`.
class SoundPlayer final : public Component {
 public:
  enum class PlayType { OnEnable = 0, OnClick = 10, OnPress = 11, OnRelease = 12, None = 13 };

  std::string AUDIO_SOURCE_KEY;
  float startDelay = 0;

  explicit SoundPlayer(std::string key, PlayType playType = PlayType::OnEnable, float delay = 0)
      : AUDIO_SOURCE_KEY(std::move(key)), startDelay(delay), playType(playType) {}

  /// Sounds after the delay, or in the next frame, if the node is active until then.
  void PlaySound();
  void SetSoundOnlyOnce(bool onlyOnce) { m_isPlayOnlyOnce = onlyOnce; }
  void StopSound();

 private:
  void OnCreated() override;
  void OnEnabled() override;

  PlayType playType;
  Ref<SoundSource> playSource;
  bool m_isPlayOnlyOnce = false;
  bool m_isSoundPlayed = false;
};

}  // namespace orvane::inline client
