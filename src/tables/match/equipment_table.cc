/*
 * Works out what a piece of equipment gives at a grade, and finds the steps that raise a hero's
 * level cap. A bonus needs two rows: the piece supplies the slot and the upgrade row supplies the
 * values, and they share the piece's id. Skill bonuses are computed afresh on each call and keyed
 * by a shortened skill id, so a full id has to be shortened before the search.
 */
#include "tables/match/equipment_table.h"

#include <algorithm>

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {
namespace {

/// Equipment names a skill by the first eight digits of its id, which its variants share.
uint32_t LinkedSkillIdOf(uint32_t skillId) {
  // This is the smallest number with nine digits, so the loop drops last digits until eight
  // remain: 1020003101 becomes 102000310, then 10200031. Shorter ids pass unchanged.
  constexpr uint32_t kFirstNineDigitNumber = 100'000'000;
  while (skillId >= kFirstNineDigitNumber) skillId /= 10;
  return skillId;
}

}  // namespace

void EquipStatusData::AddSelf(const EquipStatusData& other) {
  APPercent += other.APPercent;
  APInteger += other.APInteger;
  HPPercent += other.HPPercent;
  HPInteger += other.HPInteger;
  Coin += other.Coin;
}

EquipStatusData EquipmentUpgrade::CalculateEquipStatusData(uint32_t slot) const {
  // The cast is required, as the braces below do not allow an implicit narrowing from unsigned to
  // signed.
  const auto flat = static_cast<int32_t>(baseStatusAdd);
  const EquipSkillData bonus{linkedSkillId1, ParseLeadingList<uint32_t>(skillSubId1), skill1ValueType, typeValue1};
  switch (equipType1) {
    case EquipmentTable::EquipType::ATK: return {.APPercent = typeValue1, .APInteger = flat, .EquipSlotNum = slot};
    case EquipmentTable::EquipType::HP: return {.HPPercent = typeValue1, .HPInteger = flat, .EquipSlotNum = slot};
    // The map gets a single entry, keyed by the linked id as the sheet gives it.
    // FindUpgradeSkillData matches it only if that id is already in the shortened form.
    case EquipmentTable::EquipType::SKILL: return {.EquipSlotNum = slot, .skillDataDic = {{linkedSkillId1, bonus}}};
    case EquipmentTable::EquipType::STUFF: return {.EquipSlotNum = slot, .stuffDataDic = {{linkedSkillId1, bonus}}};
    // NONE, HPR and BUFFSKILL end up here and carry the slot but no bonus.
    default: return {.EquipSlotNum = slot};
  }
}

void EquipmentTable::ListSheets(SheetList& sheets) {
  sheets.Add("EquipmentInfo", records_EquipmentInfo);
  sheets.Add("EquipmentUpgrade", records_EquipmentUpgrade);
  sheets.Add("LimitBreak", records_LimitBreak);
}

const EquipmentInfo* EquipmentTable::FindEquipInfo(uint32_t id) const { return records_EquipmentInfo.Find(id); }

const EquipmentInfo* EquipmentTable::FindEquipInfo(uint32_t heroId, uint32_t slot) const {
  // Despite its name, equipId holds the hero's id; the piece's own id is the column id.
  return FindRow(records_EquipmentInfo, &EquipmentInfo::equipId, heroId, &EquipmentInfo::slotNum, slot);
}

Rows<EquipmentInfo> EquipmentTable::GetEquipmentInfos(uint32_t heroId) const {
  return RowsWith(records_EquipmentInfo, &EquipmentInfo::equipId, heroId);
}

const EquipmentUpgrade* EquipmentTable::FindEquipUpgrade(int64_t id, int32_t grade) const {
  return FindRow(records_EquipmentUpgrade, &EquipmentUpgrade::id, id, &EquipmentUpgrade::grade, grade);
}

std::optional<EquipStatusData> EquipmentTable::CalculateEquipStatusData(uint32_t id, int32_t grade) const {
  const EquipmentInfo* piece = FindEquipInfo(id);
  const EquipmentUpgrade* upgrade = FindEquipUpgrade(id, grade);
  if (!piece || !upgrade) return std::nullopt;
  return upgrade->CalculateEquipStatusData(piece->slotNum);
}

std::optional<EquipSkillData> EquipmentTable::FindUpgradeSkillData(EquipType kind, uint32_t id, int32_t grade,
                                                                   uint32_t skillId) const {
  const std::optional<EquipStatusData> status = CalculateEquipStatusData(id, grade);
  // Other kinds must stop here, or the choice below would send them to the stuff bonuses.
  if (!status || (kind != EquipType::SKILL && kind != EquipType::STUFF)) return std::nullopt;
  const auto& bonuses = kind == EquipType::SKILL ? status->skillDataDic : status->stuffDataDic;
  const EquipSkillData* bonus = FindValue(bonuses, LinkedSkillIdOf(skillId));
  // Returns a copy because the bonus belongs to status, which ends with this call.
  return bonus ? std::optional(*bonus) : std::nullopt;
}

int32_t EquipmentTable::GetLimitBreakStep(uint32_t heroId, int32_t maxGrade) const {
  // The grade passed in is compared with the cap from which a step starts, not with the cap it
  // leads to.
  const LimitBreak* row = FindRow(records_LimitBreak, &LimitBreak::heroId, heroId, &LimitBreak::maxLevel, maxGrade);
  return row ? row->step : kNoLimitBreak;
}

const LimitBreak* EquipmentTable::GetLimitBreak(uint32_t heroId, int32_t step) const {
  return FindRow(records_LimitBreak, &LimitBreak::heroId, heroId, &LimitBreak::step, step);
}

int32_t EquipmentTable::GetLimitBreakMinLevel(uint32_t heroId) const {
  // Starting from the largest value lets any row lower it: caps of 40 and 30 give 30, and no rows
  // leave kNoLimitBreak.
  int32_t lowest = kNoLimitBreak;
  for (const LimitBreak* row : RowsWith(records_LimitBreak, &LimitBreak::heroId, heroId))
    lowest = std::min(lowest, row->maxLevel);
  return lowest;
}

}  // namespace orvane::tables
