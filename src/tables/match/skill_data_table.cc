/*
 * Turns the raw skill sheets into linked skills and answers queries on them. Initialize parses the
 * text lists and attaches properties, conditions and presets to their owners. InitializePost then
 * fills the numbers of each level from the balance table and chooses the default presets, which
 * needs the other tables loaded and the presets already attached. From then on a query goes from a
 * skill id to the property of a timing, and from there to the numbers of a level, with equipment
 * added to a copy.
 */
#include "tables/match/skill_data_table.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "tables/data_table.h"
#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"
#include "tables/format/table_error.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/equipment_table.h"

namespace orvane::tables {
namespace {

/// A `ref` column, the number that it yields, and the value that never names a balance row.
struct SkillRefColumn {
  int32_t SkillProp::* ref;
  int32_t SkillChangableData::* value;
  int32_t defaultValue;
};

// ResolveLevelValues writes only the fields listed here. A new `ref` column needs an entry, or its
// number keeps the initial value from SkillChangableData whatever the sheet says.
constexpr SkillRefColumn kSkillRefColumns[] = {
    {&SkillProp::refProbability, &SkillChangableData::probability, 100},
    {&SkillProp::refChainProbability, &SkillChangableData::chainProbability, 100},
    {&SkillProp::refChangeRes, &SkillChangableData::changeResValue, 0},
    {&SkillProp::refRange, &SkillChangableData::applyRangeValue, 0},
    {&SkillProp::refSkillValue, &SkillChangableData::skillValue, 0},
    {&SkillProp::refSkillValue2, &SkillChangableData::skillValue2, 0},
    {&SkillProp::refJobValue, &SkillChangableData::jobValue, 0},
    {&SkillProp::refJobValue2, &SkillChangableData::jobValue2, 0},
    {&SkillProp::refStatusEffectStack, &SkillChangableData::statusEffectStackCount, -1},
    {&SkillProp::refRequiredResValue, &SkillChangableData::requiredResValue, 0},
    {&SkillProp::refRequiredStack, &SkillChangableData::requiredStack, 0},
};

void ResolveLevelValues(SkillProp& prop, const GameBalanceTable& balance) {
  for (const SkillRefColumn& column : kSkillRefColumns) {
    const int32_t ref = prop.*column.ref;
    // A refSkillValue of 30 with no balance row 30 gives 30 at all levels in both modes. A 5001
    // that names a row gives level1 to level3 here and the wanted columns in the second array.
    const GameBalanceData* row = balance.FindGameBalanceData(ref, column.defaultValue);
    for (int32_t level = 1; level <= kMaxSkillLevel; ++level) {
      // Levels count from 1 and the arrays from 0, so level 3 goes to index 2.
      prop.changableDatas[level - 1].*column.value = row ? row->GetValueWithLevel(level, false) : ref;
      prop.wantedSkillDatas[level - 1].*column.value = row ? row->GetValueWithLevel(level, true) : ref;
    }
  }
}

void ParseConditionLists(SkillCondition& condition) {
  condition.requiredTargetHaveStatusIDList = ParseLeadingList<uint32_t>(condition.requiredTargetHaveStatusID);
  condition.requiredTargetNoHaveStatusIDList = ParseLeadingList<uint32_t>(condition.requiredTargetNoHaveStatusID);
  condition.specialConditionValues = ParseLeadingList<int32_t>(condition.specialConditionListValue);
  // An empty column leaves the optional unset, which is how a condition without this test is told
  // from one that has it.
  if (condition.requiredCastedSkillIDAndSubID.empty()) return;

  const auto ids = ParseLeadingList<uint32_t>(condition.requiredCastedSkillIDAndSubID);
  // A single number cannot form the pair, so loading stops here. Numbers after the second are
  // ignored.
  if (ids.size() < 2)
    throw TableError(fmt::format("A condition of skill {} needs a skill id and a sub id", condition.id));
  condition.requiredCastedSkillTupleID = {ids[0], ids[1]};
}

// FindPropWithTiming returns one row for a timing, so a property that does not get itself back
// shares its timing with another. The check has to follow the linking of skillConditions: without
// them that lookup gives null, and any property would be reported as a duplicate.
void RequireOnePropForEachTiming(const SkillData& skill) {
  for (const SkillProp* prop : skill.properties) {
    if (skill.FindPropWithTiming(prop->applyTimingType) == prop) continue;
    throw TableError(
        fmt::format("Duplicate key: skill {} has two properties for {}", skill.id, EnumName(prop->applyTimingType)));
  }
}

}  // namespace

SkillChangableData SkillChangableData::CloneWithEquipData(const EquipSkillData* equipSkillData) const {
  using ValueType = EquipmentTable::SkillValueType;
  // The bonus goes into a copy because the original belongs to the table and is shared by all who
  // use the skill. A probability of 40 with a typeValue of 15 becomes 55 in the copy and stays 40
  // in the table.
  SkillChangableData copy = *this;
  if (!equipSkillData) return copy;
  switch (equipSkillData->skillValueType) {
    case ValueType::probability: copy.probability += equipSkillData->typeValue; break;
    case ValueType::skillValue: copy.skillValue += equipSkillData->typeValue; break;
    case ValueType::skillValue2: copy.skillValue2 += equipSkillData->typeValue; break;
    case ValueType::jobValue: copy.jobValue += equipSkillData->typeValue; break;
    // Equipment of another value type leaves the numbers as they are.
    default: break;
  }
  return copy;
}

const SkillProp* SkillData::GetDefaultProp() const { return FindRow(properties, &SkillProp::isDefault, true); }

const SkillProp* SkillData::FindPropByPredicate(const RowTest<SkillProp>& accepts) const {
  return FindRowIf(properties, accepts);
}

const SkillProp* SkillData::FindPropWithTiming(SkillTiming timing) const {
  // The conditions gate this lookup alone. GetDefaultProp and FindPropByPredicate still reach the
  // properties of a skill that has none.
  return skillConditions.empty() ? nullptr : FindRow(properties, &SkillProp::applyTimingType, timing);
}

bool SkillData::CheckApplyTiming(SkillTiming timing) const { return Contains(applyTimings, timing); }

const SkillChangableData* SkillProp::FindChangableDataByLevel(int64_t level, bool isWanted) const {
  const auto& levels = isWanted ? wantedSkillDatas : changableDatas;
  // The index is tested before the array is read, so level 0 or level 4 gives null.
  return HasIndex(levels, level - 1) ? &levels[level - 1] : nullptr;
}

bool SkillProp::CheckApplyTimingAssistValue(SkillTiming timing, uint32_t assist) const {
  // At these three timings the event concerns a particular object, skill or effect, so the
  // property must name the same one. At the others `assist` is ignored.
  const bool needsAssist = timing == SkillTiming::OnAttackBlockStuff || timing == SkillTiming::OnApplySkill ||
                           timing == SkillTiming::OnApplyStatusEffect;
  return timing == applyTimingType && (!needsAssist || assist == applyTimingAssist);
}

bool SkillProp::IsNormalCalculationJob() const {
  return job == SkillJob::AddAP || job == SkillJob::AddDamage || job == SkillJob::ReturnDamage;
}

// Text that does not parse gives 0 as well, so the result cannot tell a written 0 from a missing
// number.
uint32_t SkillProp::GetJobAssistToUInt() const { return Parse<uint32_t>(jobAssist).value_or(0); }

uint32_t SkillProp::GetJobAssist2ToUInt() const { return Parse<uint32_t>(jobAssist2).value_or(0); }

std::vector<uint32_t> SkillProp::GetJobAssistToListUInt() const { return ParseWholeList<uint32_t>(jobAssist); }

std::vector<uint32_t> SkillProp::GetJobAssist2ToListUInt() const { return ParseWholeList<uint32_t>(jobAssist2); }

const SkillPresetData* SkillProp::FindPresetDataWithPresetID(uint32_t presetID) const {
  return FindRow(presetDatas, &SkillPresetData::presetID, presetID);
}

const SkillPresetData* SkillProp::FindPresetDataWithSkinID(uint32_t skinID) const {
  const SkillPresetData* preset = FindRow(presetDatas, &SkillPresetData::presetSkinID, skinID);
  // The fallback can itself be null, when none of the presets belongs to a default skin.
  return preset ? preset : defaultPreset;
}

void SkillDataTable::ListSheets(SheetList& sheets) {
  sheets.Add("SkillData", records_SkillData);
  sheets.Add("SkillProp", records_SkillProp);
  sheets.Add("SkillCondition", records_SkillCondition);
  sheets.Add("SkillPresetData", records_SkillPresetData);
}

void SkillDataTable::Initialize() {
  RequireLinkable(records_SkillProp, records_SkillPresetData);
  RequireLinkable(records_SkillData, records_SkillProp);
  RequireLinkable(records_SkillData, records_SkillCondition);
  for (SkillCondition& condition : records_SkillCondition) ParseConditionLists(condition);
  for (SkillProp& prop : records_SkillProp) {
    prop.entityAssistList = ParseRequiredList<uint32_t>(prop.entityAssists);
    // Category 0 means no presets. Skipping it keeps preset rows that carry a 0 from being
    // attached.
    if (prop.presetCategoryID == 0) continue;
    prop.presetDatas = RowsWith(records_SkillPresetData, &SkillPresetData::presetCategoryID, prop.presetCategoryID);
  }
  for (SkillData& skill : records_SkillData) {
    skill.properties = RowsWith(records_SkillProp, &SkillProp::id, skill.id);
    skill.skillConditions = RowsWith(records_SkillCondition, &SkillCondition::id, skill.id);
    // A skill without conditions skips the duplicate check and keeps applyTimings empty, so
    // CheckApplyTiming is false for it at each timing.
    if (skill.skillConditions.empty()) continue;
    RequireOnePropForEachTiming(skill);
    skill.applyTimings = ParseRequiredList<SkillTiming>(skill.applyTiming);
  }
}

void SkillDataTable::InitializePost(const DataTable& tables) {
  const auto isOfDefaultSkin = [&](const SkillPresetData& preset) {
    // A preset whose skin is not in the skin table is passed over and does not stop the load.
    const CharacterSkin* skin = tables.characterSkinTable().FindCharacterSkin(preset.presetSkinID);
    return skin && skin->isDefault;
  };
  for (SkillProp& prop : records_SkillProp) {
    ResolveLevelValues(prop, tables.gameBalanceTable());
    // Reads the presets that Initialize attached. If several belong to default skins the last one
    // wins, and if none does the result is null.
    prop.defaultPreset = LastRow(RowsIf(prop.presetDatas, isOfDefaultSkin));
  }
}

const SkillData* SkillDataTable::FindSkill(uint32_t id) const { return records_SkillData.Find(id); }

const SkillProp* SkillDataTable::FindSkillProp(uint32_t id, ApplyTimingType timing) const {
  // Null has three causes here: an unknown id, a skill without conditions, or a timing that has no
  // property.
  const SkillData* skill = FindSkill(id);
  return skill ? skill->FindPropWithTiming(timing) : nullptr;
}

const SkillPresetData* SkillDataTable::FindSkillPreset(uint32_t presetID) const {
  return FindRow(records_SkillPresetData, &SkillPresetData::presetID, presetID);
}

}  // namespace orvane::tables
