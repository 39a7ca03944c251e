/*
 * Links the rows of four sheets into ready-to-use status effects and answers questions about them.
 * Initialize joins each effect to its destroy condition, icon and presets and turns its timing
 * text into a list, and the effect's own checks then read those links instead of searching the
 * sheets. A destroy check runs from the effect to its linked condition row, which picks two
 * numbers and compares them. The Find methods search the loaded rows by ID, job, type or a
 * caller's test.
 */
#include "tables/match/status_effect_table.h"

#include "core/lists.h"
#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {
namespace {

// Turns one side of a comparison into a number. The assist value counts only for AssistValue; with
// StackValue, a stack of 2 and an assist of 9 give 2. None falls to the default and yields 0.
int32_t CalculateValue(const DestroyConditionFacts& facts, StatusEffectTable::ValueType type, int32_t assist) {
  switch (type) {
    case StatusEffectTable::ValueType::AssistValue: return assist;
    case StatusEffectTable::ValueType::StackValue: return facts.stackValue;
    case StatusEffectTable::ValueType::EnemyDistance: return facts.enemyDistance;
    default: return 0;
  }
}

}  // namespace

bool DestroyConditionData::CheckDestroyCondition(const DestroyConditionFacts& facts) const {
  using CalcType = StatusEffectTable::DestroyConditionCalcType;
  // Without CompareValue the operand columns are never read: Always gives true and None gives
  // false.
  if (destroyConditionCalcType != CalcType::CompareValue) return destroyConditionCalcType == CalcType::Always;
  // With StackValue on the left, AssistValue 0 on the right and Equal, a stack of 0 compares 0 ==
  // 0 and gives true, while a stack of 2 gives false.
  return CompareValue(CalculateValue(facts, leftValueType, leftAssistValue),
                      CalculateValue(facts, rightValueType, rightAssistValue));
}

bool DestroyConditionData::CompareValue(int32_t left, int32_t right) const {
  using Compare = StatusEffectTable::CompareExp;
  switch (compareExp) {
    case Compare::Equal: return left == right;
    case Compare::EqualOrLess: return left <= right;
    case Compare::EqualOrGreater: return left >= right;
    case Compare::Less: return left < right;
    case Compare::Greater: return left > right;
    case Compare::NotEqual: return left != right;
    default: return false;
  }
}

bool StatusEffectData::CheckApplyTiming(StatusTiming timing) const { return Contains(applyTimingList, timing); }

bool StatusEffectData::CheckDestroyCondition(const DestroyConditionFacts& facts) const {
  // An effect with no linked condition row answers false rather than failing.
  return destroyConditionData && destroyConditionData->CheckDestroyCondition(facts);
}

const StatusEffectPresetData* StatusEffectData::FindPresetDataWithPresetID(uint32_t presetID) const {
  // Only this effect's own presets are searched, so another effect's preset with the same number
  // is not picked up.
  const StatusEffectPresetData* preset = FindRow(effectPresetDatas, &StatusEffectPresetData::presetID, presetID);
  return preset ? preset : defaultPresetData;
}

std::vector<int32_t> StatusEffectData::GetJobAssistValueWithIntList() const {
  return ParseWholeList<int32_t>(jobAssistValues);
}

void StatusEffectTable::ListSheets(SheetList& sheets) {
  sheets.Add("StatusEffectData", records_StatusEffectData);
  sheets.Add("DestroyConditionData", records_DestroyConditionData);
  sheets.Add("BuffIconData", records_BuffIconData);
  sheets.Add("StatusEffectPresetData", records_StatusEffectPresetData);
}

void StatusEffectTable::Initialize() {
  RequireLinkable(records_StatusEffectData, records_StatusEffectPresetData);
  // Taken by non-const reference because the links are written into the stored rows themselves.
  for (StatusEffectData& effect : records_StatusEffectData) {
    effect.destroyConditionData =
        FindRow(records_DestroyConditionData, &DestroyConditionData::destroyConditionType, effect.destroyCondition);
    effect.buffIconData = FindBuffIconDataWithID(effect.buffIconID);
    effect.effectPresetDatas =
        RowsWith(records_StatusEffectPresetData, &StatusEffectPresetData::statusEffectID, effect.ID);
    // Must follow the line that fills effectPresetDatas, since the default is chosen from that
    // list and not from the whole sheet.
    effect.defaultPresetData = LastRow(RowsWith(effect.effectPresetDatas, &StatusEffectPresetData::isDefault, true));
    effect.applyTimingList = ParseRequiredList<StatusTiming>(effect.applyTimings);
  }
}

const StatusEffectData* StatusEffectTable::FindEffectDataWithID(uint32_t id) const {
  return FindRow(records_StatusEffectData, &StatusEffectData::ID, id);
}

const StatusEffectData* StatusEffectTable::FindEffectDataWithJob(JobType job) const {
  return FindRow(records_StatusEffectData, &StatusEffectData::job, job);
}

// An empty test gives null without a search.
const StatusEffectData* StatusEffectTable::FindEffectDataWithPredicate(const RowTest<StatusEffectData>& accepts) const {
  return accepts ? FindRowIf(records_StatusEffectData, accepts) : nullptr;
}

// Both columns must match; None gets no wildcard treatment here.
Rows<StatusEffectData> StatusEffectTable::FindEffectDatasWithTypes(BuffType buffType, GradeType gradeType) const {
  return RowsWith(records_StatusEffectData, &StatusEffectData::buffType, buffType, &StatusEffectData::gradeType,
                  gradeType);
}

Rows<StatusEffectData> StatusEffectTable::FindEffectDatasWithPredicate(const RowTest<StatusEffectData>& accepts) const {
  return accepts ? RowsIf(records_StatusEffectData, accepts) : Rows<StatusEffectData>();
}

const BuffIconData* StatusEffectTable::FindBuffIconDataWithID(uint32_t id) const {
  return FindRow(records_BuffIconData, &BuffIconData::ID, id);
}

const BuffIconData* StatusEffectTable::FindBuffIconDataWithIconType(IconType iconType) const {
  return FindRow(records_BuffIconData, &BuffIconData::iconType, iconType);
}

const BuffIconData* StatusEffectTable::FindBuffIconDataWithIconType(IconType iconType,
                                                                    IconDetailType iconDetailType) const {
  return FindRow(records_BuffIconData, &BuffIconData::iconType, iconType, &BuffIconData::iconDetailType,
                 iconDetailType);
}

}  // namespace orvane::tables
