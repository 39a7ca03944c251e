/*
 * Three components that play sounds by index, and ignore an index outside their list. Two pass
 * keys to PlaySFX, while AudioPlayer puts a clip into its own source. Delays are waits on the
 * component itself.
 */
#include "client/effects/sound_players.h"

#include "client/assets/sound_manager.h"
#include "core/lists.h"

namespace orvane::inline client {

void DelaySoundPlayer::OnEnabled() {
  for (int i = 0; i < Count(soundList); ++i) {
    if (soundList[i].onAwake) SoundOn(i);
  }
}

void DelaySoundPlayer::SoundOn(int index) {
  if (!HasIndex(soundList, index)) return;
  const DelaySoundInfo& sound = soundList[index];
  // The key is copied, so a change to `soundList` during the wait does not affect this sound.
  const Action play{this, [key = sound.soundKey] { PlaySFX(key); }};
  if (sound.delayTime <= 0) return play();
  CallAfter(sound.delayTime, play);
}

void SoundListPlayer::SoundOn(int index) {
  if (HasIndex(soundKeyList, index)) PlaySFX(soundKeyList[index]);
}

void SoundListPlayer::LoopSoundStart(int index) {
  if (HasIndex(soundKeyList, index)) StartRoutine(Loop(soundKeyList[index]));
}

// The key is taken by value because the routine outlives the call that starts it. The loop ends
// once PlaySFX returns no source.
Routine SoundListPlayer::Loop(std::string key) {
  while (const SoundSource* source = PlaySFX(key)) co_await Seconds(source->clip->length());
}

void AudioPlayer::OnEnabled() {
  // Here `kNoClip` means silence; passing it on would play the default clip instead.
  if (onEnableSoundIndex != kNoClip) PlaySound(onEnableSoundIndex);
}

void AudioPlayer::PlaySound(int index) {
  if (index == kNoClip) index = defaultSoundIndex;
  if (!HasIndex(audioClips, index) || (isPlayOnce && m_isPlayed)) return;
  if (!isEnableDuplicatePlay && audioSource->clip == audioClips[index]) StopSound();
  audioSource->clip = audioClips[index];
  // Set before the delay, so with `isPlayOnce` a second request is refused even while the first is
  // waiting.
  m_isPlayed = true;

  const Action play{this, [this] { SoundManager::Instance().PlaySFXWithoutCreatePrefab(audioSource.Get()); }};
  if (startDelay <= 0) return play();
  CallAfter(startDelay, play);
}

void AudioPlayer::StopSound() {
  StopRoutines();
  audioSource->Stop();
}

}  // namespace orvane::inline client
