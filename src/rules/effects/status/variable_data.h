#pragma once

#include <cstddef>
#include <vector>

#include "tables/match/status_effect_table.h"

namespace orvane::rules {

/// The numbers of one carried status effect: its strengths and its stack counter.
struct VariableData {
  std::vector<int> applyValues;
  /// A negative stack never runs out.
  int stackValue = 0;

  static VariableData Create(std::vector<int> values, int stack) { return {std::move(values), stack}; }
  static VariableData Create(int value, int stack) { return {{value}, stack}; }
  static VariableData Create(int value, int value2, int stack) { return {{value, value2}, stack}; }
  static VariableData CreateOnlyStack(int stack) { return {{}, stack}; }
  static VariableData CreateDefault(const tables::StatusEffectData& data);
  static VariableData CreateDefaultWithStack(const tables::StatusEffectData& data, int stack);

  int applyValue() const { return ValueAt(0); }
  int applyValue2() const { return ValueAt(1); }
  int applyValue3() const { return ValueAt(2); }
  int ValueAt(size_t index) const { return index < applyValues.size() ? applyValues[index] : 0; }

  int AddStackValue(int change);
  /// An empty list keeps the present values.
  void SetApplyDataList(const std::vector<int>& values);
  /// Does nothing unless both sides have a value at that index.
  void OverlapApplyValue(const VariableData& other, size_t index, tables::StatusEffectTable::OverlapProcess process);
  void OverlapStackValue(const VariableData& other, tables::StatusEffectTable::OverlapProcess process);
};

}  // namespace orvane::rules
