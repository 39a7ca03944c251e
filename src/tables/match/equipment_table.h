#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ordered_map.h"
#include "tables/format/loadable_table.h"

namespace orvane::tables {

struct EquipSkillData;
struct EquipStatusData;
struct EquipmentInfo;
struct EquipmentUpgrade;
struct LimitBreak;

/// The heroes' equipment, what it gives at each grade, and the steps that raise a hero's level cap.
class EquipmentTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(EquipType, int32_t, NONE, ATK, HP, HPR, SKILL, STUFF, BUFFSKILL);

  static constexpr int32_t kNoLimitBreak = std::numeric_limits<int32_t>::max();
  ORVANE_NESTED_ENUM(SkillValueType, int32_t, None, probability, skillValue, skillValue2, jobValue, turnCount);
  ORVANE_NESTED_ENUM(JobType, int32_t, Vampire, Paladin, Dwarf, FireWizard, SpiritWizard, Archer, Icemage, Nurse,
                     Swordman, Mechanic, Cardmagician, Voodoo, Witch, Firefox, Pirate, Police, Prisoner, Ninja, Hunter,
                     Engineer);

  const EquipmentInfo* FindEquipInfo(uint32_t id) const;
  const EquipmentInfo* FindEquipInfo(uint32_t heroId, uint32_t slot) const;
  Rows<EquipmentInfo> GetEquipmentInfos(uint32_t heroId) const;
  const EquipmentUpgrade* FindEquipUpgrade(int64_t id, int32_t grade) const;
  std::optional<EquipStatusData> CalculateEquipStatusData(uint32_t id, int32_t grade) const;
  /// What that piece at that grade adds to a skill (SKILL) or to an installed object (STUFF).
  std::optional<EquipSkillData> FindUpgradeSkillData(EquipType kind, uint32_t id, int32_t grade,
                                                     uint32_t skillId) const;
  /// `kNoLimitBreak` when no step starts from that cap.
  int32_t GetLimitBreakStep(uint32_t heroId, int32_t maxGrade) const;
  const LimitBreak* GetLimitBreak(uint32_t heroId, int32_t step) const;
  /// `kNoLimitBreak` for a hero without steps.
  int32_t GetLimitBreakMinLevel(uint32_t heroId) const;

  RowMap<uint32_t, EquipmentInfo> records_EquipmentInfo;
  std::vector<EquipmentUpgrade> records_EquipmentUpgrade;
  std::vector<LimitBreak> records_LimitBreak;

 private:
  void ListSheets(SheetList& sheets) override;
};

/// What a piece adds to one value of a skill or of an installed object.
struct EquipSkillData {
  uint32_t linkedSkillId = 0;
  std::vector<uint32_t> linkedSkillSubIds;
  EquipmentTable::SkillValueType skillValueType{};
  int32_t typeValue = 0;
};

/// The bonus of one or more pieces.
struct EquipStatusData {
  /// Adds the five numbers only.
  void AddSelf(const EquipStatusData& other);

  int32_t APPercent = 0;
  int32_t APInteger = 0;
  int32_t HPPercent = 0;
  int32_t HPInteger = 0;
  int32_t Coin = 0;
  uint32_t EquipSlotNum = 0;
  std::map<uint32_t, EquipSkillData> skillDataDic;
  std::map<uint32_t, EquipSkillData> stuffDataDic;
};

/// One piece of equipment.
struct EquipmentInfo {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true);
  ORVANE_COLUMN(uint32_t, equipId, .row = "CharacterInfo.id");  // The hero who wears it.
  ORVANE_COLUMN(uint32_t, slotNum);
  ORVANE_COLUMN(uint32_t, level);
  ORVANE_COLUMN(uint32_t, maxLv);
  ORVANE_COLUMN(uint32_t, gradeId);
  ORVANE_COLUMN(EquipmentTable::JobType, type);
  ORVANE_COLUMN(std::string, nameAlias, .text = "EquipText");
  ORVANE_COLUMN(std::string, descAlias, .text = "EquipText");
  ORVANE_COLUMN(std::string, collectionAtlasName);
  ORVANE_COLUMN(std::string, collectionImageNameAtlas, .atlas = "collectionAtlasName");
};

/// The price and the bonus of one grade of a piece.
struct EquipmentUpgrade {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, id, .key = true, .row = "EquipmentInfo.id");
  ORVANE_COLUMN(int32_t, grade, .key = true);
  ORVANE_COLUMN(int32_t, priceGold);
  ORVANE_COLUMN(uint32_t, heroPieceId, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, heroPieceCount);
  ORVANE_COLUMN(int32_t, usePiece);
  ORVANE_COLUMN(uint32_t, skillDescType);
  ORVANE_COLUMN(EquipmentTable::EquipType, equipType1);
  ORVANE_COLUMN(uint32_t, linkedSkillId1);  // The first eight digits of a skill or object id.
  ORVANE_COLUMN(EquipmentTable::SkillValueType, skill1ValueType);
  ORVANE_COLUMN(std::string, skillSubId1);
  ORVANE_COLUMN(int32_t, typeValue1);  // A percentage for ATK and HP.
  ORVANE_COLUMN(uint32_t, baseStatusAdd);
  ORVANE_COLUMN(std::string, equipDesc, .text = "EquipText");
  ORVANE_COLUMN(std::string, equipMaxDesc, .text = "EquipText");

  EquipStatusData CalculateEquipStatusData(uint32_t slot) const;
};

/// An attempt to raise a hero's level cap; extra items raise its percent chance.
struct LimitBreak {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, heroId, .key = true, .row = "CharacterInfo.id");
  ORVANE_COLUMN(int32_t, step, .key = true);
  ORVANE_COLUMN(int32_t, maxLevel);
  ORVANE_COLUMN(int32_t, nextMaxLevel);
  ORVANE_COLUMN(int32_t, chance);
  ORVANE_COLUMN(uint32_t, itemId, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, value);
  ORVANE_COLUMN(int32_t, plusChance);
  ORVANE_COLUMN(uint32_t, plusItemId, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, plusValue);

  int32_t GetAddChance(int32_t extra) const { return extra * plusChance; }
  int32_t GetChance(int32_t extra) const { return chance + GetAddChance(extra); }
  int32_t GetPiece(int32_t extra) const { return extra * plusValue; }
};

}  // namespace orvane::tables
