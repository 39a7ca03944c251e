/*
 * Gives the season presentation's pages their music, skip time and animation sounds, through hooks
 * called when a page is prepared, opens or closes.
 */
#include "lobby/ranking/season_info_addons.h"

#include "client/assets/sound_manager.h"
#include "engine/animation/animator.h"
#include "lobby/ranking/season_info_dialog.h"

namespace orvane::lobby {

void SeasonInfoAddon::Initialize(SeasonInfoDialog& dialog, SeasonInfoPage& /*page*/) { m_dialog = &dialog; }

// False until `Initialize` has set the dialog, and when the dialog holds no previous season's
// data.
bool SeasonInfoAddon::isSeasonChange() const { return m_dialog && m_dialog->PrevData().has_value(); }

void SeasonInfoAddonOpenPlayBGM::OnOpenPage() {
  if (isSeasonChange() && !_bgmName.empty()) SoundManager::Instance().PlayManualBGM(_bgmName);
}

void SeasonInfoAddonCloseStopBGM::OnClosePage() {
  if (isSeasonChange()) SoundManager::Instance().StopBGM();
}

void SeasonInfoAddonSkipTime::Initialize(SeasonInfoDialog& dialog, SeasonInfoPage& page) {
  // The base must still run, as it stores the dialog.
  SeasonInfoAddon::Initialize(dialog, page);
  page.SetSkipTime(_skipTime);
}

void SeasonInfoAddonAnimationEvent::OnAniSoundPlay(const std::string& soundName) const {
  if (!soundName.empty()) PlaySFX(soundName);
}

void SeasonInfoAddonAnimationEvent::OnCreated() {
  // A node without an animator is left alone and simply plays no sounds.
  if (Animator* animator = node()->Get<Animator>())
    animator->On("OnAniSoundPlay", this, &SeasonInfoAddonAnimationEvent::OnAniSoundPlay);
}

}  // namespace orvane::lobby
