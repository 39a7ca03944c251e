/*
 * Ties `PlaySound` to the trigger that `playType` names: a handler added on creation, or each
 * enabling of the node. After the delay the key goes to `PlaySFX`, and the source is kept for
 * `StopSound`.
 */
#include "client/assets/sound_player.h"

#include "client/assets/sound_manager.h"
#include "engine/ui/control.h"

namespace orvane::inline client {

void SoundPlayer::OnCreated() {
  const Action play = {this, &SoundPlayer::PlaySound};
  if (playType == PlayType::OnClick) node()->GetOrAdd<ui::Button>()->onClick.Add(play);

  auto* control = Get<ui::Control>();
  if (control && playType == PlayType::OnPress) control->onPress.Add(play);
  if (control && playType == PlayType::OnRelease) control->onRelease.Add(play);
}

void SoundPlayer::OnEnabled() {
  if (playType != PlayType::OnEnable) return;
  // Sounding only once therefore means once for each time the node is enabled.
  m_isSoundPlayed = false;
  PlaySound();
}

void SoundPlayer::PlaySound() {
  if ((m_isSoundPlayed && m_isPlayOnlyOnce) || !active()) return;
  // Set when the sound is scheduled, so a second call during the delay is refused too.
  m_isSoundPlayed = true;
  CallAfter(startDelay, {this, [this] { playSource = PlaySFX(AUDIO_SOURCE_KEY); }});
}

void SoundPlayer::StopSound() {
  if (playSource) playSource->Stop();
}

}  // namespace orvane::inline client
