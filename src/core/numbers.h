#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

#include "core/enum.h"

namespace orvane::inline core {

/// The one way from a floating-point value to an integer: drops the fraction, saturates, and gives 0 for NaN.
template <std::integral T = int32_t>
constexpr T ToInt(double value) {
  if (value != value) return 0;
  if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(value);
}

inline int32_t FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int32_t CeilToInt(double value) { return ToInt(std::ceil(value)); }
/// 2.5 gives 3 and -2.5 gives -3.
inline int32_t RoundHalfAway(double value) { return ToInt(std::round(value)); }
/// 2.5 gives 2 and 3.5 gives 4.
inline int32_t RoundHalfEven(double value) { return ToInt(std::nearbyint(value)); }

/// Unlike `std::clamp` it accepts a `min` above `max`; `max` then wins.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  const T raised = value < min ? min : value;
  return max < raised ? max : raised;
}

/// Integer division that cannot trap: a divisor of 0 gives 0, and the one overflow wraps.
template <std::integral T>
constexpr T DivideOrZero(T dividend, std::type_identity_t<T> divisor) {
  if (divisor == 0) return 0;
  if (std::signed_integral<T> && divisor == static_cast<T>(-1)) return static_cast<T>(0 - dividend);
  return dividend / divisor;
}

/// How a table value applies to the value it refers to.
ORVANE_ENUM(CalcUnitType, int32_t, Number = 0, Percent = 1, Multiply = 2, EntityOnly = 3);
ORVANE_ENUM(DecimalPointType, int32_t, None = 0, Ceiling = 1, Floor = 2, Round = 3, Trunc = 4);
ORVANE_ENUM(MinMaxValueType, int32_t, None = 0, MinValue = 1, MaxValue = 2);

/// Rounds and then bounds a value. Without a rounding rule it rounds up and ignores the bound.
int32_t ProcessDecimalPoint(DecimalPointType decimalPointType, MinMaxValueType minMaxValueType, int32_t minMaxRefValue,
                            double decimalValue);

int32_t CalcUnit(int32_t srcValue, int32_t applyValue, DecimalPointType decimalPointType,
                 MinMaxValueType minMaxValueType, int32_t minMaxRefValue, CalcUnitType calcUnit);

/// `applyValue` percent of the damage, rounded up; nothing from 100 percent on.
int32_t GetShieldDefenseDmg(int32_t srcValue, int32_t applyValue);

}  // namespace orvane::inline core
