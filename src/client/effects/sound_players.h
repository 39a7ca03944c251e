#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_source.h"

namespace orvane::inline client {

/// Plays sounds after their delays: when it appears, or when an animation asks.
class DelaySoundPlayer final : public Component {
 public:
  struct DelaySoundInfo {
    std::string soundKey;
    float delayTime = 0;
    bool onAwake = true;
  };

  explicit DelaySoundPlayer(std::vector<DelaySoundInfo> sounds = {}) : soundList(std::move(sounds)) {}

  std::vector<DelaySoundInfo> soundList;

  void SoundOn(int index);

 private:
  void OnEnabled() override;
};

/// Plays one of its sounds, once or over and over.
class SoundListPlayer final : public Component {
 public:
  explicit SoundListPlayer(std::vector<std::string> keys = {}) : soundKeyList(std::move(keys)) {}

  std::vector<std::string> soundKeyList;

  void SoundOn(int index);
  void LoopSoundStart(int index);
  void LoopSoundStop() { StopRoutines(); }

 private:
  Routine Loop(std::string key);
};

/// Plays clips of its own through a source of its own.
class AudioPlayer final : public Component {
 public:
  static constexpr int kNoClip = -1;

  Ref<SoundSource> audioSource;
  std::vector<SoundClipPtr> audioClips;
  int defaultSoundIndex = kNoClip;
  int onEnableSoundIndex = kNoClip;
  float startDelay = 0;
  /// Without it, asking again for the present clip cancels a start that is still waiting.
  bool isEnableDuplicatePlay = false;
  bool isPlayOnce = false;

  /// `kNoClip` stands for the default one.
  void PlaySound(int index = kNoClip);
  void StopSound();

 private:
  void OnEnabled() override;

  bool m_isPlayed = false;
};

}  // namespace orvane::inline client
