/*
 * Loads the forts' skills in two stages. Initialize links each skill to its properties, and
 * InitializePost then works out their numbers for every level, since it needs the balance table.
 * After that a lookup only selects: GenerateTuple pairs a property with its normal, Wanted or
 * boosted numbers. The tuple holds pointers into the property, so it must not outlive the table.
 */
#include "tables/match/base_skill_table.h"

#include "core/lists.h"
#include "tables/data_table.h"
#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {
namespace {

// A reference that finds a balance row takes its values from there, and any other number stands
// for itself. Without a row 7, a 7 becomes 7 at every level in both modes, but 0 in the boosted
// numbers. Each reference adds one entry to every list, so a position means the same value in all
// of them.
void ResolveFortValues(BaseSkillProp& prop, const GameBalanceTable& balance) {
  for (const int32_t ref : ParseRequiredList<int32_t>(prop.refSkillValues)) {
    const BaseSkillBalanceData* row = balance.FindBaseSkillBalanceData(ref, 0);
    for (int32_t level = 1; level <= kMaxSkillLevel; ++level) {
      prop.changableDatas[level - 1].skillValues.push_back(row ? row->GetValueWithLevel(level, false) : ref);
      prop.wantedSkillDatas[level - 1].skillValues.push_back(row ? row->GetValueWithLevel(level, true) : ref);
    }
    prop.boostedData.skillValues.push_back(row ? row->levelB : 0);
  }
}

}  // namespace

const BaseSkillProp* BaseSkillData::FindSkillProperty(const RowTest<BaseSkillProp>& accepts) const {
  // An empty test matches nothing. Calling it would fail.
  return accepts ? FindRowIf(skillProperties, accepts) : nullptr;
}

Rows<BaseSkillProp> BaseSkillData::FindSkillPropertiesAll(const RowTest<BaseSkillProp>& accepts) const {
  return accepts ? RowsIf(skillProperties, accepts) : Rows<BaseSkillProp>();
}

std::optional<BaseSkillPropTuple> BaseSkillProp::GenerateTuple(int64_t level, bool isBoosted, bool isWanted) const {
  // Wanted wins over boosted. The boosted numbers are one set for all levels, so the level plays
  // no part there.
  const BaseSkillChangableData* values =
      isBoosted && !isWanted ? &boostedData : FindChangableDataByLevel(level, isWanted);
  if (!values) return std::nullopt;
  return BaseSkillPropTuple{this, values};
}

const BaseSkillChangableData* BaseSkillProp::FindChangableDataByLevel(int64_t level, bool isWanted) const {
  const auto& levels = isWanted ? wantedSkillDatas : changableDatas;
  // Levels count from 1 and the arrays from 0, so level 0 gives null and level 1 gives the first
  // entry.
  return HasIndex(levels, level - 1) ? &levels[level - 1] : nullptr;
}

void BaseSkillTable::ListSheets(SheetList& sheets) {
  sheets.Add("BaseSkillData", records_BaseSkillData);
  sheets.Add("BaseSkillProp", records_BaseSkillProp);
}

void BaseSkillTable::Initialize() {
  RequireLinkable(records_BaseSkillData, records_BaseSkillProp);
  for (BaseSkillData& skill : records_BaseSkillData)
    skill.skillProperties = RowsWith(records_BaseSkillProp, &BaseSkillProp::id, skill.id);
}

void BaseSkillTable::InitializePost(const DataTable& tables) {
  // Appends to the lists, so a second run on the same records would double the values.
  for (BaseSkillProp& prop : records_BaseSkillProp) ResolveFortValues(prop, tables.gameBalanceTable());
}

const BaseSkillData* BaseSkillTable::FindSkill(uint32_t id) const { return records_BaseSkillData.Find(id); }

const BaseSkillData* BaseSkillTable::FindSkillWithJob(JobType job) const {
  return FindRow(records_BaseSkillData, &BaseSkillData::job, job);
}

Rows<BaseSkillData> BaseSkillTable::FindSkillAll(const RowTest<BaseSkillData>& accepts) const {
  return accepts ? RowsIf(records_BaseSkillData, accepts) : Rows<BaseSkillData>();
}

}  // namespace orvane::tables
