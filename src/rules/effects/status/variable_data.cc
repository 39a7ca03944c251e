/*
 * Holds the arithmetic for an effect's strengths and stack: reading defaults from the table row,
 * stepping the stack, and merging numbers when an effect is given again. Both merges share one
 * helper, so a process means the same for a strength as for the stack.
 */
#include "rules/effects/status/variable_data.h"

#include <algorithm>

#include "core/parse.h"

namespace orvane::rules {
namespace {

// With 3 present and 5 given, Replace and ReplaceGreater yield 5, ReplaceLess 3, Plus 8 and Minus
// -2. Other processes, None among them, keep 3.
int GetValueWithOverlapProcess(int present, int given, tables::StatusEffectTable::OverlapProcess process) {
  using enum tables::StatusEffectTable::OverlapProcess;
  switch (process) {
    case Replace: return given;
    case ReplaceGreater: return std::max(present, given);
    case ReplaceLess: return std::min(present, given);
    case Plus: return present + given;
    case Minus: return present - given;
    default: return present;
  }
}

}  // namespace

VariableData VariableData::CreateDefault(const tables::StatusEffectData& data) {
  return CreateDefaultWithStack(data, data.defaultStackValue);
}

VariableData VariableData::CreateDefaultWithStack(const tables::StatusEffectData& data, int stack) {
  std::vector<int> values;
  // A failed parse discards whatever was read, so the strengths are then all absent and read as 0.
  if (!ParseStringToPrimitiveValues(data.defaultApplyValues, values)) values.clear();
  return Create(std::move(values), stack);
}

int VariableData::AddStackValue(int change) {
  if (stackValue >= 0) stackValue += change;
  return stackValue;
}

void VariableData::SetApplyDataList(const std::vector<int>& values) {
  if (!values.empty()) applyValues = values;
}

void VariableData::OverlapApplyValue(const VariableData& other, size_t index,
                                     tables::StatusEffectTable::OverlapProcess process) {
  if (index >= applyValues.size() || index >= other.applyValues.size()) return;
  applyValues[index] = GetValueWithOverlapProcess(applyValues[index], other.applyValues[index], process);
}

void VariableData::OverlapStackValue(const VariableData& other, tables::StatusEffectTable::OverlapProcess process) {
  stackValue = GetValueWithOverlapProcess(stackValue, other.stackValue, process);
}

}  // namespace orvane::rules
