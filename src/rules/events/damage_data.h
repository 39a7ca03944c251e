#pragma once

#include "rules/fwd.h"

namespace orvane::rules {

/// Damage by its source: basic attacks, skills and magic, traps and objects on blocks.
struct DamageData {
  static DamageData NewNormalDamage(int damage) { return {.normalDamage = damage}; }
  static DamageData NewSkillDamage(int damage) { return {.skillDamage = damage}; }
  static DamageData NewTrapDamage(int damage) { return {.trapDamage = damage}; }

  int totalDamage() const { return normalDamage + skillDamage + trapDamage; }
  bool IsEmpty() const { return *this == DamageData{}; }
  void Add(const DamageData& other);
  /// Takes `amount` off the positive parts: normal first, then skill, then trap.
  void SubtractDamage(int amount);
  bool operator==(const DamageData&) const = default;

  int normalDamage = 0;
  int skillDamage = 0;
  int trapDamage = 0;
};

/// Hit, action and magic points.
struct StatusResData {
  void Combine(const StatusResData& other);

  int HP = 0;
  int AP = 0;
  int MP = 0;
};

/// The numbers of one skill step, or the total of several.
struct SkillCalcData {
  int totalReturnDamage() const { return returnDamage + damage.totalDamage(); }
  /// Looks at the numbers only, not at the two flags.
  bool IsEmpty() const;
  /// Adds the numbers, except that the AP percentage is replaced. The flags stay.
  void CombineResult(const SkillCalcData& other);
  bool operator==(const SkillCalcData&) const = default;

  DamageData damage;
  int returnDamage = 0;  // turned back on the attacker
  int changedAP = 0;
  int changedHP = 0;
  int changedMP = 0;
  int changedAPPercent = 0;
  bool changedLVUP = false;
  bool prison = false;
};

/// The sum of all numbers, with both flags clear.
SkillCalcData operator+(const SkillCalcData& lhs, const SkillCalcData& rhs);

}  // namespace orvane::rules
