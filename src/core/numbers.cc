/*
 * Applies one integer to another as a percentage, a factor or a replacement. Only the percentage
 * yields a fraction, so only that path of `CalcUnit` goes through `ProcessDecimalPoint`, which
 * rounds first and bounds the integer afterwards.
 */
#include "core/numbers.h"

#include <algorithm>

namespace orvane::inline core {
namespace {

// The order of the factors decides the last bit, and with it which way a whole result is rounded.
double PercentOf(int32_t value, int32_t percent) { return static_cast<double>(value) * percent * 0.01; }

// `MinValue` makes the bound a lower limit and `MaxValue` an upper one. 5 percent of 30 is 1.5;
// rounded up to 2, a `MinValue` of 3 raises it to 3.
int32_t Bounded(int32_t value, MinMaxValueType type, int32_t bound) {
  if (type == MinMaxValueType::MinValue) return std::max(value, bound);
  if (type == MinMaxValueType::MaxValue) return std::min(value, bound);
  return value;
}

}  // namespace

int32_t ProcessDecimalPoint(DecimalPointType decimalPointType, MinMaxValueType minMaxValueType, int32_t minMaxRefValue,
                            double decimalValue) {
  switch (decimalPointType) {
    case DecimalPointType::Ceiling: return Bounded(CeilToInt(decimalValue), minMaxValueType, minMaxRefValue);
    case DecimalPointType::Floor: return Bounded(FloorToInt(decimalValue), minMaxValueType, minMaxRefValue);
    case DecimalPointType::Round: return Bounded(RoundHalfAway(decimalValue), minMaxValueType, minMaxRefValue);
    // Differs from `Floor` below zero: -1.5 becomes -1 here and -2 there.
    case DecimalPointType::Trunc: return Bounded(ToInt(decimalValue), minMaxValueType, minMaxRefValue);
    default: return CeilToInt(decimalValue);
  }
}

int32_t CalcUnit(int32_t srcValue, int32_t applyValue, DecimalPointType decimalPointType,
                 MinMaxValueType minMaxValueType, int32_t minMaxRefValue, CalcUnitType calcUnit) {
  switch (calcUnit) {
    case CalcUnitType::Percent:
      return ProcessDecimalPoint(decimalPointType, minMaxValueType, minMaxRefValue, PercentOf(srcValue, applyValue));
    case CalcUnitType::Multiply: return srcValue * applyValue;
    case CalcUnitType::EntityOnly: return srcValue;
    // `Number` lands here, as does a value outside the enum: the applied value replaces the
    // source.
    default: return applyValue;
  }
}

int32_t GetShieldDefenseDmg(int32_t srcValue, int32_t applyValue) {
  // 25 percent of 30 is 7.5 and gives 8.
  return applyValue > 99 ? 0 : CeilToInt(PercentOf(srcValue, applyValue));
}

}  // namespace orvane::inline core
