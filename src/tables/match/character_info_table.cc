/*
 * Sorts the character sheet into heroes and monsters and answers lookups on both. Loading takes
 * two passes: Initialize uses this table's own rows only, while InitializePost follows skill ids
 * into the skill table, which must have its rows by then. The slot lookups on a character build on
 * one another, from slot to skill to property to level data, and a null at one step is passed on.
 * They give nothing useful before the second pass, since the skill pointers start out null.
 */
#include "tables/match/character_info_table.h"

#include <algorithm>

#include "core/lists.h"
#include "tables/data_table.h"
#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"
#include "tables/match/skill_data_table.h"

namespace orvane::tables {
namespace {

// Gives slot numbers, not array indexes: Skill_3_1_2 yields {3, 1, 2}, so the skill in slot 3 acts
// first and the one in slot 2 last.
std::array<int32_t, CharacterInfo::MAX_SKILL_SLOT_COUNT> SlotsInActingOrder(CharacterInfoTable::SkillApplyOrder order) {
  using Order = CharacterInfoTable::SkillApplyOrder;
  switch (order) {
    case Order::Skill_1_3_2: return {1, 3, 2};
    case Order::Skill_2_1_3: return {2, 1, 3};
    case Order::Skill_2_3_1: return {2, 3, 1};
    case Order::Skill_3_1_2: return {3, 1, 2};
    case Order::Skill_3_2_1: return {3, 2, 1};
    // Serves None as well as Skill_1_2_3, so a character without a set order acts in slot order.
    default: return {1, 2, 3};
  }
}

}  // namespace

uint32_t CharacterInfo::GetMonsterWinDiceCount(IRandomNumbers& random) const {
  return PickValue(WinDiceCounts, random);
}

// Slots count from 1 and the array from 0, so slot 3 reads index 2. Slot 0, which stands for a
// skill not found, becomes index -1 and depends on the bounds check in ValueAt.
const SkillData* CharacterInfo::FindSkillBySlot(int64_t slot) const { return ValueAt(skillData, slot - 1); }

uint32_t CharacterInfo::FindSkillIdBySlot(int64_t slot) const {
  const SkillData* skill = FindSkillBySlot(slot);
  return skill ? skill->id : 0;
}

const SkillProp* CharacterInfo::FindSkillProp(int64_t slot) const {
  const SkillData* skill = FindSkillBySlot(slot);
  return skill ? skill->GetDefaultProp() : nullptr;
}

const SkillChangableData* CharacterInfo::FindSkillChangableData(int64_t slot, int64_t skillLevel) const {
  const SkillProp* prop = FindSkillProp(slot);
  return prop ? prop->FindChangableDataByLevel(skillLevel, false) : nullptr;
}

const SkillData* CharacterInfo::FindSkillData(uint32_t skillId) const {
  // For a skill that the character lacks, the slot number is 0 and this becomes a lookup of slot
  // 0.
  return FindSkillBySlot(FindSkillSlotNumber(skillId));
}

int32_t CharacterInfo::FindSkillSlotNumber(uint32_t skillId) const {
  for (int32_t slot = 1; slot <= MAX_SKILL_SLOT_COUNT; ++slot) {
    const SkillData* skill = FindSkillBySlot(slot);
    // Empty slots are skipped; if two slots hold the same skill, the lower one is returned.
    if (skill && skill->id == skillId) return slot;
  }
  return 0;
}

int32_t CharacterInfo::FindSkillSlotNumberAssociatedWithSkill(uint32_t skillId) const {
  const SkillData* skill = FindSkillData(skillId);
  return skill && !skill->properties.empty() ? FindSkillSlotNumber(skillId) : 0;
}

void CharacterInfoTable::ListSheets(SheetList& sheets) {
  sheets.Add("CharacterInfo", records_CharacterInfo);
  sheets.Add("CharacterUpgrade", records_CharacterUpgrade);
}

void CharacterInfoTable::Initialize() {
  for (CharacterInfo& character : records_CharacterInfo) {
    character.WinDiceCounts = ParseLeadingList<uint32_t>(character.winDiceCount);
    // Both indexes refer to the rows in place, so the sheet must not grow or be reordered
    // afterwards.
    AddUnique(character.isMonster() ? Monsters : PCs, character.id, character);
    if (!character.isMonster() && character.isEnable) characterInfoView.push_back(&character);
  }
}

void CharacterInfoTable::InitializePost(const DataTable& tables) {
  // An id of 0 marks an empty slot and is not looked up.
  const auto skill = [&](uint32_t id) { return id == 0 ? nullptr : tables.skillDataTable().FindSkill(id); };
  for (CharacterInfo& character : records_CharacterInfo) {
    character.skillData = {skill(character.skill1), skill(character.skill2), skill(character.skill3)};
    // Has to follow the assignment above, because FindSkillBySlot reads skillData.
    std::ranges::transform(SlotsInActingOrder(character.skillOrder), character.reorderedSkillData.begin(),
                           [&](int32_t slot) { return character.FindSkillBySlot(slot); });
  }
}

const CharacterInfo* CharacterInfoTable::FindPlayerCharacterInfo(uint32_t id) const { return PCs.Find(id); }

const CharacterInfo* CharacterInfoTable::FindPlayerCharacterInfo(CareerDataType career) const {
  return FindRow(records_CharacterInfo, &CharacterInfo::careerData, career);
}

const CharacterInfo* CharacterInfoTable::FindPlayerCharacterInfo(std::string_view careerName) const {
  // Compares the enum's name exactly, case included, and looks at heroes only, unlike the overload
  // that takes the enum value.
  return FindRowIf(PCs, [&](const CharacterInfo& hero) { return EnumName(hero.careerData) == careerName; });
}

const CharacterInfo* CharacterInfoTable::FindPlayerDefaultCharacterInfo(std::span<const uint32_t> ids) const {
  // The order of the sheet decides, not that of the ids: with {7, 3}, row 3 is returned if it
  // comes first.
  return FindRowIf(records_CharacterInfo, [&](const CharacterInfo& character) { return Contains(ids, character.id); });
}

const CharacterInfo* CharacterInfoTable::FindMonsterInfo(uint32_t id) const { return Monsters.Find(id); }

bool CharacterInfoTable::FindPlayerCharacterView(uint32_t id) const {
  const CharacterInfo* hero = PCs.Find(id);
  return hero && hero->isEnable;
}

const CharacterUpgrade* CharacterInfoTable::FindUpgradeCost(int64_t id, int32_t grade) const {
  return FindRow(records_CharacterUpgrade, &CharacterUpgrade::id, id, &CharacterUpgrade::grade, grade);
}

const CharacterInfo* CharacterInfoTable::GetRandomMonster(IRandomNumbers& random, uint32_t level) const {
  // Level 0 returns null before the generator is touched.
  return level == 0 ? nullptr : PickRow(RowsWith(Monsters, &CharacterInfo::level, level), random);
}

Rows<CharacterInfo> CharacterInfoTable::GetAIEnemies() const {
  return RowsWith(PCs, &CharacterInfo::enableOnAIEnemy, true);
}

}  // namespace orvane::tables
