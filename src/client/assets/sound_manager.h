#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/app/scene_type.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/singleton.h"

namespace orvane::inline client {

/// Plays the music of each scene and the effects of the sound table, at the volumes that the player has chosen.
class SoundManager final : public Singleton<SoundManager> {
 public:
  /// Plays the effect of a key; none before the tables are loaded, and a missing one is logged. A volume above 0 is
  /// remembered for the key.
  SoundSource* PlaySFX(std::string_view keyString, float volume = 0) { return PlaySFXWithPitch(keyString, volume, 1); }
  SoundSource* PlaySFXWithPitch(std::string_view keyString, float volume, float pitch);
  /// Plays a source that exists. `onEnd` follows when its clip has run, heard or not.
  bool PlaySFXWithoutCreatePrefab(SoundSource* audioSource, std::optional<float> volume = {}, Action onEnd = nullptr);
  /// The clip of a key, for a source of one's own, such as one that loops.
  SoundClipPtr FindClip(std::string_view keyString);

  /// Fades over to the music of that scene, unless it is playing. Some scenes start theirs only when forced.
  void PlayBGM(SceneType sceneType, float delayTime = 0, bool forcePlay = false);
  /// The same for a piece by its key, such as "bgm_catshop"; one that does not exist stops the music.
  void PlayManualBGM(std::string_view clipName);
  void StopBGM();
  /// The key of the piece that is playing or about to; empty for none.
  const std::string& currentMusic() const { return m_currentMusic; }

  // From 0 to 1. They act at once, and `SoundSave` keeps them.
  float SfxVolume() const { return m_sfx.volume; }
  float VoiceVolume() const { return m_voice.volume; }
  float BgmVolume() const { return m_bgm.volume; }
  void SetSfxVolume(float volume) { m_sfx.Set(volume, m_sfx.mute); }
  void SetVoiceVolume(float volume) { m_voice.Set(volume, m_voice.mute); }
  void SetBgmVolume(float volume) { m_bgm.Set(volume, m_bgm.mute); }
  bool MuteSFX() const { return m_sfx.mute; }
  bool MuteVoice() const { return m_voice.mute; }
  bool MuteBGM() const { return m_bgm.mute; }
  void SetMuteSFX(bool mute) { m_sfx.Set(m_sfx.volume, mute); }
  void SetMuteVoice(bool mute) { m_voice.Set(m_voice.volume, mute); }
  void SetMuteBGM(bool mute) { m_bgm.Set(m_bgm.volume, mute); }
  void SoundSave() const;

  /// The mixer's level for a volume. It falls faster than decibels would, and stored volumes rely on that.
  static float ToVolumeDB(float rate);

 private:
  /// The player's settings for one group of the mixer.
  struct Channel {
    SoundGroup group;
    const char* volumeKey;
    const char* muteKey;
    float volume = 1;
    bool mute = false;

    void Set(float newVolume, bool newMute);
    void Load();
    void Save() const;
  };

  struct SfxInfo {
    SoundClipPtr clip;
    float volume = 1;
  };

  void OnCreated() override;

  void LoadVolumes();
  SfxInfo* FindSfx(std::string_view keyString);
  void SwitchMusic(std::string_view key, float delayTime);
  Routine Transition(SoundClipPtr clip, float volume, float delayTime);
  Routine FadeMusicTo(float volume);

  Channel m_sfx{SoundGroup::Effects, "sound_sfx_volume", "sound_sfx_mute"};
  Channel m_voice{SoundGroup::Voice, "sound_voice_volume", "sound_voice_mute"};
  Channel m_bgm{SoundGroup::Music, "sound_bgm_volume", "sound_bgm_mute"};
  std::map<std::string, SfxInfo, std::less<>> sfxDic;
  Ref<SoundSource> m_bgmSource;
  std::string m_currentMusic;
  RoutineHandle m_transition;
};

/// Short for the usual call: `PlaySFX("ButtonClick_1")`.
inline SoundSource* PlaySFX(std::string_view keyString, float volume = 0) {
  return SoundManager::Instance().PlaySFX(keyString, volume);
}

}  // namespace orvane::inline client
