#pragma once

namespace orvane::rules {

enum class CharValueType { AP = 1, HP, MP };

/// One stat of a player: a base amount, the bonuses on top of it and the bounds of what shows.
class CharValue {
 public:
  enum class SpecialStatusType { None, FixOne };

  CharValue(CharValueType type, int baseValue, int maxValue);

  /// What the stat counts as right now.
  int Value() const { return SpecialStatus == SpecialStatusType::FixOne ? 1 : CalculatedValue(); }
  int CalculatedValue() const;
  int BaseValue() const { return m_baseValue; }
  int AdditionalValue() const { return m_additionalValue; }
  int MaxValue() const { return m_maxValue; }
  bool IsMax() const { return Value() >= m_maxValue; }
  int LeftValueToMax() const { return m_maxValue - Value(); }

  void SetBase(int value);
  void AddBase(int value);
  /// Adds `value`, then `percent` of the stat as it stands after that.
  void AddBase(int value, int percent);
  void SetAdditionalAddValue(int value) { m_additionalValue = value; }

  float StatusEffectAddValue = 0;  // A fraction: 0.25 is a quarter more.
  SpecialStatusType SpecialStatus = SpecialStatusType::None;

 private:
  int m_minValue;
  int m_maxValue;
  int m_baseValue = 0;
  int m_additionalValue = 0;
};

/// A hero's starting AP or HP from its table value, its upgrade and its equipment.
int CalcCharacterAPHP(int defaultValue, int levelValue, int equipPercent, int equipInteger);

}  // namespace orvane::rules
