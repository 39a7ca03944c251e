/*
 * Computes a stat from its base, its bonus and its status effect share, clamping the result on
 * each read while the stored base is clamped on each write.
 */
#include "rules/player/char_value.h"

#include "core/numbers.h"

namespace orvane::rules {

// AP never shows below 1 unless its maximum is lower, though its stored base may be 0.
CharValue::CharValue(CharValueType type, int baseValue, int maxValue)
    : m_minValue(type == CharValueType::AP ? 1 : 0), m_maxValue(maxValue) {
  SetBase(baseValue);
}

int CharValue::CalculatedValue() const {
  const int plain = m_baseValue + m_additionalValue;
  if (StatusEffectAddValue == 0) return Clamp(plain, m_minValue, m_maxValue);
  const double amount = static_cast<float>(plain);
  // A plain 30 with a share of 0.25 makes 37.5, which rounds to 38 before clamping.
  return Clamp(RoundHalfAway(StatusEffectAddValue * amount + amount), m_minValue, m_maxValue);
}

void CharValue::SetBase(int value) { m_baseValue = Clamp(value, 0, m_maxValue); }

void CharValue::AddBase(int value) { SetBase(m_baseValue + value); }

void CharValue::AddBase(int value, int percent) {
  AddBase(value);
  // In single precision, where half of 30 comes to just under 15 and so to 14. Every client must agree on that.
  const float onePercent = static_cast<float>(Value()) * 0.01f;
  AddBase(ToInt(onePercent * static_cast<float>(percent)));
}

int CalcCharacterAPHP(int defaultValue, int levelValue, int equipPercent, int equipInteger) {
  // The percentage raises the table value and upgrade, but not the flat equipment bonus.
  const float factor = static_cast<float>(equipPercent) / 100 + 1;
  return CeilToInt(factor * static_cast<float>(defaultValue + levelValue) + static_cast<float>(equipInteger));
}

}  // namespace orvane::rules
