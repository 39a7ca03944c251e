/*
 * Works out what a hero's equipment adds and whether its grade limits can be raised. Pieces are
 * kept by piece id in one map for all heroes, and the questions about one hero filter that map. A
 * piece has a current `grade` and a limit, `maxGrade`, from which its limit-break step is looked
 * up. `EquipSortDataUpdate` is the one method here that writes: it fills the ability record from
 * which `CharSort` takes attack and health.
 */
#include "client/account/collection/user_collection.h"
#include "client/assets/client_tables.h"
#include "core/lists.h"

namespace orvane::inline client {

UserEquipPtr UserCollection::FindEquipItemWithType(uint32_t equipItemId) const {
  return ValueOr(equipCollection, equipItemId);
}

std::vector<UserEquipPtr> UserCollection::GetEquipsArrayAll() const {
  std::vector<UserEquipPtr> equips;
  for (const auto& [id, equip] : equipCollection) equips.push_back(equip);
  return equips;
}

std::vector<UserEquipPtr> UserCollection::GetEquipsArrayWithCharacterID(uint32_t heroId) const {
  // In an equipment record `id` is the hero and `equipItemId` the piece, as `AddEquip` sets them.
  return Filter(GetEquipsArrayAll(), [&](const UserEquipPtr& equip) { return equip->id == heroId; });
}

int32_t UserCollection::GetTotalEquipGrade(uint32_t heroId) const {
  int32_t total = 0;
  for (const UserEquipPtr& equip : GetEquipsArrayWithCharacterID(heroId)) total += equip->grade;
  return total;
}

// The values are assigned, not added, so a new grade replaces the old one and a repeated call
// changes nothing. A piece whose first type is neither health nor attack leaves the ability as it
// was.
void UserCollection::EquipSortDataUpdate(uint32_t heroId, uint32_t equipItemId, int32_t grade) {
  const UserCharacterAbilityPtr ability = FindCharacterAbility(heroId);
  const tables::EquipmentUpgrade* upgrade = Tables().equipmentTable().FindEquipUpgrade(equipItemId, grade);
  if (!ability || !upgrade) return;
  if (upgrade->equipType1 == tables::EquipmentTable::EquipType::HP) {
    ability->equipHpPercent = upgrade->typeValue1;
    ability->equipHpInteger = static_cast<int32_t>(upgrade->baseStatusAdd);
  } else if (upgrade->equipType1 == tables::EquipmentTable::EquipType::ATK) {
    ability->equipAtkPercent = upgrade->typeValue1;
    ability->equipAtkInteger = static_cast<int32_t>(upgrade->baseStatusAdd);
  }
}

std::vector<tables::EquipStatusData> UserCollection::GenerateEquipStatusDataList(uint32_t heroId) const {
  std::vector<tables::EquipStatusData> bonuses;
  for (const UserEquipPtr& equip : GetEquipsArrayWithCharacterID(heroId)) {
    if (equip->grade <= 0) continue;
    if (auto bonus = Tables().equipmentTable().CalculateEquipStatusData(equip->equipItemId, equip->grade))
      bonuses.push_back(std::move(*bonus));
  }
  return bonuses;
}

std::optional<tables::EquipStatusData> UserCollection::CalculateEquipStatusData(uint32_t heroId) const {
  // This tests the whole collection: a hero without pieces still gets an untouched sum as long as
  // another hero has one.
  if (equipCollection.empty()) return std::nullopt;
  tables::EquipStatusData sum;
  for (const tables::EquipStatusData& bonus : GenerateEquipStatusDataList(heroId)) sum.AddSelf(bonus);
  return sum;
}

bool UserCollection::CanEquipTranscendense(uint32_t heroId) const {
  const tables::EquipmentTable& table = Tables().equipmentTable();
  const int32_t lowestGrade = table.GetLimitBreakMinLevel(heroId);
  std::vector<UserEquipPtr> set;
  // The set comes from the tables, so a piece that the player lacks also answers false. Past this
  // loop no pointer in `set` is null.
  for (const tables::EquipmentInfo* piece : table.GetEquipmentInfos(heroId)) {
    set.push_back(FindEquipItemWithType(piece->id));
    if (!set.back() || set.back()->grade < lowestGrade) return false;
  }
  // An empty set would pass both tests below, and the maximum of an empty range is undefined.
  if (set.empty()) return false;
  // A step that some pieces have taken is open to the rest; the next one needs the whole set at its limit.
  if (!IsAllSameTranscendenseStep(heroId)) return true;
  if (std::ranges::any_of(set, [](const UserEquipPtr& equip) { return equip->grade < equip->maxGrade; })) return false;
  // The limits are all equal by now, so the largest stands for the set.
  return table.GetLimitBreakStep(heroId, std::ranges::max(set, {}, &UserEquip::maxGrade)->maxGrade) !=
         tables::EquipmentTable::kNoLimitBreak;
}

int32_t UserCollection::GetEquipTranscendenseStep(uint32_t heroId) const {
  // This works as a starting value for the minimum only while it is no smaller than a real step.
  // Steps 2, 1 and 2 give 1.
  int32_t step = tables::EquipmentTable::kNoLimitBreak;
  for (const UserEquipPtr& equip : GetEquipsArrayWithCharacterID(heroId)) {
    step = std::min(step, Tables().equipmentTable().GetLimitBreakStep(heroId, equip->maxGrade));
  }
  return step;
}

bool UserCollection::IsAllSameTranscendenseStep(uint32_t heroId) const {
  const std::vector<UserEquipPtr> set = GetEquipsArrayWithCharacterID(heroId);
  // With no pieces the predicate never runs, so `front` is not called on an empty list and the
  // answer is true.
  return std::ranges::all_of(set, [&](const UserEquipPtr& equip) { return equip->maxGrade == set.front()->maxGrade; });
}

}  // namespace orvane::inline client
