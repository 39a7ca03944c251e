/*
 * Plays effects on short-lived child nodes and music on one looping source, both from clips
 * synthesised out of the sound table. A key goes through `FindSfx`, which caches clip and volume;
 * effects then start in `PlaySFXWithPitch`, while each request for music ends in `SwitchMusic`.
 * That one compares the key with `m_currentMusic` and replaces the running transition, so a single
 * routine drives the music source. Volumes go from the preferences to the mixer on creation, and
 * back when `SoundSave` is called.
 */
#include "client/assets/sound_manager.h"

#include <algorithm>
#include <cmath>

#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "engine/audio/synthesiser.h"
#include "engine/platform/preferences.h"
#include "tables/sound_table.h"

namespace orvane::inline client {
namespace {

constexpr const char* kMasterVolumeKey = "sound_master_volume";
constexpr float kMusicFadeSeconds = 1;

/// The piece that belongs to a scene.
struct BgmInfo {
  SceneType sceneType;
  std::string_view key;
  /// Without it the scene begins in silence, and starts its music when it is ready.
  bool playOnChangeScene = true;
};

constexpr std::string_view kLobbyMusic = "bgm_lobby";
constexpr std::string_view kMatchMusic = "bgm_match";
/// While one blow could end the match.
constexpr std::string_view kDangerMusic = "bgm_danger";

// A scene that is missing here gets silence from `PlayBGM`. Scenes with the same key share one run
// of the piece: going from Lobby to SkinRoom does not start it again.
constexpr BgmInfo kSceneMusic[] = {
    {SceneType::Lobby, kLobbyMusic},           {SceneType::SelectGameMode, kLobbyMusic},
    {SceneType::SelectCharacter, kLobbyMusic}, {SceneType::RuleBook, kLobbyMusic},
    {SceneType::BoxOpen, kLobbyMusic},         {SceneType::SkinRoom, kLobbyMusic},
    {SceneType::InGame, kMatchMusic, false},   {SceneType::DidezovUraz, kMatchMusic, false},
    {SceneType::HeroJack, kMatchMusic, false}, {SceneType::GuildBossRaid, kMatchMusic, false},
    {SceneType::InGame_Warning, kDangerMusic},
};

}  // namespace

void SoundManager::OnCreated() {
  LoadVolumes();
  m_bgmSource = node()->AddChild("Music")->Add<SoundSource>();
  m_bgmSource->group = SoundGroup::Music;
  m_bgmSource->loop = true;
  OrvaneSceneManager::Instance().onSceneChangePrev.Add(this, [this](SceneType next) { PlayBGM(next); });
}

// Volumes

float SoundManager::ToVolumeDB(float rate) { return 20 * std::log(std::clamp(rate, 0.0001f, 1.0f)); }

// The volume is kept apart from the mute, so that lifting the mute brings the old volume back. A
// muted channel passes 0, which `ToVolumeDB` raises to 0.0001 before the logarithm, giving about
// -184.
void SoundManager::Channel::Set(float newVolume, bool newMute) {
  volume = newVolume;
  mute = newMute;
  Mixer::Current().SetLevel(group, ToVolumeDB(mute ? 0 : volume));
}

void SoundManager::Channel::Load() { Set(Prefs().GetFloat(volumeKey, 1), Prefs().GetInt(muteKey) == 1); }

void SoundManager::Channel::Save() const {
  Prefs().SetFloat(volumeKey, volume);
  Prefs().SetInt(muteKey, mute ? 1 : 0);
}

void SoundManager::LoadVolumes() {
  // The master level is stored just as the mixer holds it, without `ToVolumeDB`, and `SoundSave`
  // reads it back the same way.
  Mixer::Current().SetLevel(SoundGroup::Master, Prefs().GetFloat(kMasterVolumeKey, 1));
  for (Channel* channel : {&m_sfx, &m_voice, &m_bgm}) channel->Load();

  // The options have sliders and no switches, so a stored mute could never be undone.
  const bool musicMuted = m_bgm.mute;
  // Effects and voice count as one here. If either was muted, both get volume 0 with the mute
  // cleared, so they stay silent until a slider raises them.
  const bool effectsMuted = m_sfx.mute || m_voice.mute;
  if (musicMuted) m_bgm.Set(0, false);
  if (effectsMuted) {
    m_sfx.Set(0, false);
    m_voice.Set(0, false);
  }
  if (musicMuted || effectsMuted) SoundSave();
}

void SoundManager::SoundSave() const {
  Prefs().SetFloat(kMasterVolumeKey, Mixer::Current().Level(SoundGroup::Master));
  for (const Channel* channel : {&m_sfx, &m_voice, &m_bgm}) channel->Save();
  Prefs().Save();
}

// Effects

SoundManager::SfxInfo* SoundManager::FindSfx(std::string_view keyString) {
  if (const auto known = sfxDic.find(keyString); known != sfxDic.end()) return &known->second;
  // Neither case is logged or cached, so a key asked for too early is found once the tables are
  // there.
  if (keyString.empty() || !Tables().IsLoaded()) return nullptr;

  const tables::SoundData* row = Tables().soundTable().FindSoundData(std::string(keyString));
  if (!row) {
    LogMissing("sound", keyString);
    return nullptr;
  }
  // The entry is made before its clip, so a synthesis that fails leaves a null clip in the cache
  // and is not tried again. A map does not move its elements, so the returned pointer outlasts
  // later additions.
  SfxInfo& info = sfxDic[row->keyString];
  // The table holds percent: 80 becomes 0.8, while 0 keeps the default of 1.
  if (row->sndVolume > 0) info.volume = static_cast<float>(row->sndVolume) / 100;
  Guarded([&] { info.clip = Synthesise(row->keyString, row->recipe); });
  return &info;
}

SoundClipPtr SoundManager::FindClip(std::string_view keyString) {
  const SfxInfo* info = FindSfx(keyString);
  return info ? info->clip : nullptr;
}

SoundSource* SoundManager::PlaySFXWithPitch(std::string_view keyString, float volume, float pitch) {
  SfxInfo* info = FindSfx(keyString);
  if (!info || !info->clip) return nullptr;
  if (volume > 0) info->volume = volume;

  // Each call has a source of its own, so the same effect can overlap itself at different pitches.
  // The node is destroyed when the clip has run, so a caller who keeps the result should hold it
  // in a `Ref`.
  const Ref<SoundSource> source = node()->AddChild(std::string(keyString))->Add<SoundSource>();
  source->clip = info->clip;
  source->pitch = pitch;
  PlaySFXWithoutCreatePrefab(source.Get(), info->volume, {source, [source] { source->node()->Destroy(); }});
  return source.Get();
}

bool SoundManager::PlaySFXWithoutCreatePrefab(SoundSource* audioSource, std::optional<float> volume, Action onEnd) {
  // Keeps the division below finite. A clip of 2 seconds takes 4 at pitch 0.5, and at pitch 0 it
  // is counted as 20.
  constexpr float kLowestPitch = 0.1f;
  // In this case `onEnd` is never called.
  if (!audioSource || !audioSource->clip) return false;
  if (volume) audioSource->volume = *volume;
  audioSource->Play();

  // A sound runs in real time, however fast the game does.
  const float seconds = audioSource->clip->length() / std::max(audioSource->pitch, kLowestPitch);
  StartRoutine([seconds, onEnd = std::move(onEnd)]() -> Routine {
    co_await RealSeconds(seconds);
    co_await NextFrame();
    onEnd();
  });
  return true;
}

// Music

void SoundManager::PlayBGM(SceneType sceneType, float delayTime, bool forcePlay) {
  const auto* info = std::ranges::find(kSceneMusic, sceneType, &BgmInfo::sceneType);
  // A scene whose piece waits to be forced still keeps that piece if it is already running. From
  // InGame to HeroJack the match music goes on, but from Lobby to InGame the empty key fades the
  // lobby music out.
  const bool plays =
      info != std::end(kSceneMusic) && (forcePlay || info->playOnChangeScene || info->key == m_currentMusic);
  SwitchMusic(plays ? info->key : "", delayTime);
}

void SoundManager::PlayManualBGM(std::string_view clipName) { SwitchMusic(clipName, 0); }

void SoundManager::StopBGM() { SwitchMusic("", 0); }

void SoundManager::SwitchMusic(std::string_view key, float delayTime) {
  if (key == m_currentMusic) return;
  const SfxInfo* found = FindSfx(key);
  const SfxInfo piece = found ? *found : SfxInfo();
  // Set before the fade begins, so that a repeated request during the transition changes nothing.
  // A piece without a clip is recorded as none, and can therefore be asked for again later.
  m_currentMusic = piece.clip ? key : "";
  // Two transitions at once would both write the volume of the same source.
  m_transition.Stop();
  m_transition = StartRoutine(Transition(piece.clip, piece.volume, delayTime));
}

Routine SoundManager::Transition(SoundClipPtr clip, float volume, float delayTime) {
  if (m_bgmSource->isPlaying()) co_await FadeMusicTo(0);
  m_bgmSource->Stop();
  if (!clip) co_return;

  // The delay starts after the old piece has faded out, so with a delay of 2 seconds the new one
  // begins about 3 seconds after the request.
  co_await Seconds(delayTime);
  m_bgmSource->clip = std::move(clip);
  m_bgmSource->volume = 0;
  m_bgmSource->Play();
  co_await FadeMusicTo(volume);
}

Routine SoundManager::FadeMusicTo(float volume) {
  // Starting from the present volume lets a fade that replaces an interrupted one continue without
  // a jump.
  const float from = m_bgmSource->volume;
  for (float time = 0; time < kMusicFadeSeconds; time += UnscaledDeltaTime()) {
    m_bgmSource->volume = std::lerp(from, volume, time / kMusicFadeSeconds);
    co_await NextFrame();
  }
  // The loop ends before it has written the full value, so the exact target is set here.
  m_bgmSource->volume = volume;
}

}  // namespace orvane::inline client
