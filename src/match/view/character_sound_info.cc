/*
 * Hands a character's sound keys to the sound player.
 */
#include "match/view/character_sound_info.h"

#include "client/assets/sound_manager.h"
#include "core/lists.h"

namespace orvane::match {

void CharacterSoundInfo::PlayTurn() const { PlaySFX(TURN_SOUND_KEY); }

// Jump 1 plays the first key; with three keys, jump 4 plays it again. Zero and below also give the
// first. An empty list must return early, before the division.
void CharacterSoundInfo::PlayJump(int jumpNumber) const {
  if (jumpSoundKeyList.empty()) return;
  PlaySFX(jumpSoundKeyList[std::max(jumpNumber - 1, 0) % Count(jumpSoundKeyList)]);
}

void CharacterSoundInfo::PlayAttackHit() const { PlaySFX(ATTACK_HIT_SOUND_KEY); }

void CharacterSoundInfo::ShowSkillLevelup() const { PlaySFX(SKILL_LEVEL_UP_SOUND_KEY); }

void CharacterSoundInfo::CharacterSound(int index) const { PlaySFX(ValueAt(voiceSoundKeyList, index)); }

}  // namespace orvane::match
