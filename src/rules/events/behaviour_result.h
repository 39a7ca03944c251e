#pragma once

#include <vector>

#include "rules/events/rule_enums.h"
#include "rules/events/skill_result.h"
#include "rules/events/status_effect_result.h"
#include "rules/fwd.h"

namespace orvane::rules {

/// The summary of an attack.
struct AttackData {
  uint32_t playerNumber = 0;
  uint32_t targetPlayerNumber = 0;
  int attackPoint = 0;
  int attackerChangedHP = 0;
};

/// What one behaviour of a player (a move, an attack, a heal, a turn end) set off.
struct BehaviourResult {
  /// The other side itself when one is missing, else a new result holding both.
  static BehaviourResultPtr Combine(const BehaviourResultPtr& lhs, const BehaviourResultPtr& rhs);

  /// Merges all but the magic points and the card uses. The first attack and revival are kept.
  void CombineResult(const BehaviourResultPtr& other);
  BlockStuffInstallResultList SeparateInstallBlockStuffResult(const Player& installPlayer);
  bool HasAppliedSkills() const;
  bool HasAppliedSkillsWithCasterNumber(uint32_t casterNumber) const;
  /// Replays the skill steps on a new running copy of the players' stats.
  RealTimeDeltaStatCache CalculateRealTimeDeltaStat(const IGameData& gameData);
  AttackDataPtr CalculateAttackData(uint32_t casterPlayerNumber) const;

  SkillResultPtr skillResult;
  StatusEffectResultPtr statusEffectResult;
  AttackDataPtr attackData;
  int addHP = 0;
  int addAP = 0;
  int addMP = 0;
  int addCoin = 0;
  CardUseDataList myCardUseDatas;
  CardUseDataList enemyCardUseDatas;
  RevivalDataPtr revivalData;
};

enum class DirectAttackResultType {
  AttackSuccess,
  AttackFailedWithStatusEffect,
  AttackFailedWithCard,
  AttackFailedWithBaseSkill,
  AttackFailedWithUnknown
};

/// One player attacking another, and whatever stopped the attack.
struct DirectAttackResult {
  DirectAttackResultType attackResultType = DirectAttackResultType::AttackSuccess;
  BlockStuffRemoveResultList blockStuffRemoveResultsBeforeAttack;
  BlockStuffRemoveResultList blockStuffRemoveResultsAfterAttack;
  CardUseDataPtr attackerCardUseDataBeforeAttack;
  CardUseDataPtr defenserCardUseDataBeforeAttack;
  StatusEffectResultPtr appliedSEResultBeforeAttack;
  StatusEffectResultPtr removedSEResultBeforeAttack;
  BehaviourResultPtr behaviourResult;
  Player* attackPlayer = nullptr;
  Player* defensePlayer = nullptr;  // set only when the attack was carried out
  BaseEventDataPtr ownerHitBaseEventData;
};

/// A fallen player's try of the revival card.
struct RevivalData {
  enum class RevivalType { NoRevival, Revivaled };

  uint32_t revivalPlayerNumber = 0;
  RevivalType revivalType = RevivalType::NoRevival;
  CardUseDataPtr revivalCardUseData;
  int addHPValue = 0;
  StatusEffectResultPtr seResult;
};

/// The die faces that beat a monster.
struct AttackDiceNumberInfo {
  /// With `acceptNegativeNumber` a reversed die counts as its face.
  bool HasDiceNumber(int diceNumber, bool acceptNegativeNumber) const;
  bool IsMonsterBattleAlwaysWin() const;

  SkillResultPtr skillResult;
  std::vector<int> winDiceNumbers;
  MonsterBattleStatus monsterBattleStatus = MonsterBattleStatus::None;
};

/// What a skipped turn cost.
struct SkipPenaltyData {
  TurnSkipType turnSkipType = TurnSkipType::NoSkip;
  PlayerCardDataPtr removePenaltyCardData;
  StatusEffectResultPtr penaltySEResult;
};

}  // namespace orvane::rules
