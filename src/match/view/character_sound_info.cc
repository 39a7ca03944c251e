#include "match/view/character_sound_info.h"

#include "client/assets/sound_manager.h"
#include "core/lists.h"

namespace orvane::match {
namespace {

void PlayIfSet(const std::string& key) {
  if (!key.empty()) PlaySFX(key);
}

}  // namespace

void CharacterSoundInfo::PlayTurn() const { PlayIfSet(TURN_SOUND_KEY); }

void CharacterSoundInfo::PlayJump(int jumpNumber) const {
  if (jumpSoundKeyList.empty()) return;
  PlayIfSet(jumpSoundKeyList[std::max(jumpNumber - 1, 0) % Count(jumpSoundKeyList)]);
}

void CharacterSoundInfo::PlayAttackHit() const { PlayIfSet(ATTACK_HIT_SOUND_KEY); }

void CharacterSoundInfo::ShowSkillLevelup() const { PlayIfSet(SKILL_LEVEL_UP_SOUND_KEY); }

void CharacterSoundInfo::CharacterSound(int index) const { PlayIfSet(ValueAt(voiceSoundKeyList, index)); }

}  // namespace orvane::match
