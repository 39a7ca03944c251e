/*
 * Links each fort to its grades and answers questions about skill levels, icons, prison dice and
 * prices. Initialize fills the index, the view and each fort's upgradeList with references into
 * the record vectors, so those vectors must not grow or move afterwards. The lookups in a fort go
 * through its upgradeList and therefore work only after Initialize, while the table's own
 * FindUpgradeCost searches the records directly.
 */
#include "tables/match/base_info_table.h"

#include <algorithm>
#include <array>

#include "core/lists.h"
#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {
namespace {

/// At least one face of the die always keeps a prisoner in.
constexpr int32_t kMaxPrisonDice = 5;

}  // namespace

int32_t BaseUpgrade::GetBaseSkillLevel(int32_t slot) const {
  return ValueAt(std::array{slot1SkillLev, slot2SkillLev, slot3SkillLev}, slot - 1);
}

// Attempts count from 0, and those past the end of the list reuse its last value. With 1, 2, 3 in
// the list, attempt 0 gives 1 and attempt 7 gives 3. A 6 in the list is cut to 5.
int32_t BaseUpgrade::GetPrisonDiceWithTryCount(int32_t tryCount) const {
  return std::min(ValueAt(prisonDicesList, std::min(tryCount, Count(prisonDicesList) - 1), kMaxPrisonDice),
                  kMaxPrisonDice);
}

const BaseUpgrade* BaseInfo::FindUpgradeCost(int32_t grade) const {
  return FindRow(upgradeList, &BaseUpgrade::grade, grade);
}

int32_t BaseInfo::GetBaseSkillLevel(int32_t grade, int32_t slot) const {
  const BaseUpgrade* upgrade = FindUpgradeCost(grade);
  return upgrade ? upgrade->GetBaseSkillLevel(slot) : 0;
}

// Takes the level at the fort's highest grade, so it is 0 when that grade has no row.
int32_t BaseInfo::GetBaseSkillMaxLevel(int32_t slot) const {
  return GetBaseSkillLevel(static_cast<int32_t>(maxLevel), slot);
}

std::string BaseInfo::GetIconNameWithSlotNumber(int32_t slot) const {
  return ValueAt(std::array{iconFile, iconFileSlot2, iconFileSlot3}, slot - 1);
}

const BaseUpgrade* BaseInfo::FindNextSkillLevelUpgrade(int32_t slot, int32_t skillLevel) const {
  // With a maximum of 3, level 2 leads to a search for 3, while level 3 has nothing further to
  // find.
  if (skillLevel < 0 || skillLevel >= GetBaseSkillMaxLevel(slot)) return nullptr;
  return FindRowIf(upgradeList,
                   [&](const BaseUpgrade& upgrade) { return upgrade.GetBaseSkillLevel(slot) == skillLevel + 1; });
}

void BaseInfoTable::ListSheets(SheetList& sheets) {
  sheets.Add("BaseInfo", records_BaseInfo);
  sheets.Add("BaseUpgrade", records_BaseUpgrade);
}

void BaseInfoTable::Initialize() {
  for (BaseInfo& fort : records_BaseInfo) {
    AddUnique(m_baseData, fort.id, fort);
    fort.upgradeList = RowsWith(records_BaseUpgrade, &BaseUpgrade::id, fort.id);
    if (fort.isEnable) baseInfoView.push_back(&fort);
  }
  // Parsing after the linking is fine, because each upgradeList points to these same records and
  // sees the parsed lists.
  for (BaseUpgrade& upgrade : records_BaseUpgrade)
    upgrade.prisonDicesList = ParseLeadingList<int32_t>(upgrade.prisonDices);
}

const BaseInfo* BaseInfoTable::FindBaseInfo(uint32_t id) const { return m_baseData.Find(id); }

const BaseInfo* BaseInfoTable::FindBaseInfo(CareerDataType career) const {
  return FindRow(records_BaseInfo, &BaseInfo::careerData, career);
}

bool BaseInfoTable::FindPlayerBaseView(uint32_t id) const {
  return FindRow(baseInfoView, &BaseInfo::id, id) != nullptr;
}

const BaseInfo* BaseInfoTable::FindPlayerDefaultBaseInfo(std::span<const uint32_t> ids) const {
  return FindRowIf(records_BaseInfo, [&](const BaseInfo& fort) { return Contains(ids, fort.id); });
}

const BaseUpgrade* BaseInfoTable::FindUpgradeCost(int64_t id, int32_t grade) const {
  return FindRow(records_BaseUpgrade, &BaseUpgrade::id, id, &BaseUpgrade::grade, grade);
}

}  // namespace orvane::tables
