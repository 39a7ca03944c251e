#pragma once

#include <optional>
#include <string>

#include "match/fwd.h"
#include "match/view/character_sound_info.h"
#include "match/view/motion_info.h"
#include "protocol/common.h"

namespace orvane::match {

enum class AttackReason {
  None,
  RollDice,
  MonsterFight,
  AttackBlock,
  SpecialCard,
  TurnStartEvent,
  MoveDoneEvent,
  TurnEndEvent,
  EnemyMoveToPrison,
  Heal,
};

/// How a hit sounds that no hero has dealt. The default is silent.
struct GamePlayerAttackSoundArg {
  static GamePlayerAttackSoundArg Create(std::string soundKey) { return {std::move(soundKey)}; }
  static GamePlayerAttackSoundArg Create(const CharacterSoundInfo& sounds) { return {sounds.ATTACK_HIT_SOUND_KEY}; }

  std::string soundKey = {};
};

/// One hit on an avatar.
struct HitByArg {
  /// Without it, the total damage of the skill result.
  std::optional<int> attackPoint = {};
  /// Without it, what the skill result leaves when that gives the damage too, and else the rule player's HP.
  std::optional<int> remainHP = {};
  rules::SkillResultPtr skillResult = {};
  /// An attacker's own sound goes before it.
  GamePlayerAttackSoundArg hitSoundArg = {};
  Ref<GamePlayer> attacker = {};
  bool isApplyDamage = true;
  /// It is a blow of a fight, for which the defender's motion helper has been prepared.
  bool isHitByPlayer = false;
  /// Only the last blow of a motion goes into the history.
  bool isLastAnimEvent = true;
  /// The cause of death, should it kill.
  protocol::DeadType deadType = protocol::DeadType::None;
};

}  // namespace orvane::match
