#pragma once

#include <string>
#include <vector>

namespace orvane::match {

enum class PlayerCharacterSoundType {
  Attack,
  Ceremony,
  Cheer,
  Damage,
  Dead,
  MyTurn,
  Skill1,
  Skill2,
  Skill3,
  Step,
  FinalHit
};

/// A character's sound keys. One that is empty or not listed is silent.
struct CharacterSoundInfo {
  std::string TURN_SOUND_KEY;
  std::string ATTACK_HIT_SOUND_KEY;
  std::string SKILL_LEVEL_UP_SOUND_KEY;
  std::vector<std::string> jumpSoundKeyList;
  /// By `PlayerCharacterSoundType`.
  std::vector<std::string> voiceSoundKeyList;

  void PlayTurn() const;
  /// Jumps count from 1 and go round the list.
  void PlayJump(int jumpNumber) const;
  void PlayAttackHit() const;
  void ShowSkillLevelup() const;
  void CharacterSound(PlayerCharacterSoundType type) const { CharacterSound(static_cast<int>(type)); }
  void CharacterSound(int index) const;
};

}  // namespace orvane::match
