/*
 * Declares the fort table and its two kinds of records, where a BaseInfo row describes a fort and
 * each BaseUpgrade row describes one of its grades. The column macros declare the fields that come
 * from the sheets, while the plain members upgradeList, prisonDicesList, baseInfoView and
 * m_baseData are derived from them on loading. Lookups hand out pointers to records that the table
 * owns, so a result lives no longer than the table and is null when no row matches.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

// Declared ahead because the table's members name the records, while BaseInfo in turn needs the
// enums nested in the table.
struct BaseInfo;
struct BaseUpgrade;

/// The forts and their grades.
class BaseInfoTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(CareerDataType, int32_t, None, Basic, Vampire, Paladin, Dwarf, Firewizard, Archer, Elfin, Icemage,
                     Mechanic, Cardmagician, Ninja, Voodoo, Police, DiceFactory);
  ORVANE_NESTED_ENUM(ColorType, int32_t, RED, BLUE, GREEN, ORANGE, PURPLE);

  // Goes through the index built in Initialize, unlike the search by career, which walks the
  // records.
  const BaseInfo* FindBaseInfo(uint32_t id) const;
  const BaseInfo* FindBaseInfo(CareerDataType career) const;
  // True only for a fort that is in baseInfoView, so a fort that exists but is not enabled gives
  // false.
  bool FindPlayerBaseView(uint32_t id) const;
  // The order of the records decides, not the order of the IDs. If the records hold forts 1, 2, 3
  // and the IDs are 3, 2, the result is fort 2.
  const BaseInfo* FindPlayerDefaultBaseInfo(std::span<const uint32_t> ids) const;
  // Needs both values, since the same fort ID stands in one row per grade.
  const BaseUpgrade* FindUpgradeCost(int64_t id, int32_t grade) const;

  std::vector<BaseInfo> records_BaseInfo;
  // The rows of all forts together. Each fort's upgradeList points in here.
  std::vector<BaseUpgrade> records_BaseUpgrade;
  Rows<BaseInfo> baseInfoView;  // The forts that the collection shows.

 private:
  void ListSheets(SheetList& sheets) override;
  void Initialize() override;

  RowIndex<BaseInfo> m_baseData;
};

/// One fort. Skill slots count from 1.
struct BaseInfo {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true);
  ORVANE_COLUMN(std::string, objectNumbering);
  ORVANE_COLUMN(bool, isEnable);
  ORVANE_COLUMN(BaseInfoTable::CareerDataType, careerData);
  ORVANE_COLUMN(std::string, nameAlias, .text = "BaseText");
  ORVANE_COLUMN(std::string, descAlias, .text = "BaseText");
  ORVANE_COLUMN(uint32_t, level);
  // Doubles as the grade whose row gives the highest level of each skill slot, so it needs a
  // matching BaseUpgrade row.
  ORVANE_COLUMN(uint32_t, maxLevel);
  ORVANE_COLUMN(int32_t, baseCraftStartLevel);
  ORVANE_COLUMN(uint32_t, boostShopId, .row = "ShopList.shopId");
  ORVANE_COLUMN(std::string, skill1Boostdesc, .text = "BaseText");
  ORVANE_COLUMN(uint32_t, skill1, .row = "BaseSkillData.id");
  ORVANE_COLUMN(uint32_t, skill2, .row = "BaseSkillData.id");
  ORVANE_COLUMN(uint32_t, skill3, .row = "BaseSkillData.id");
  ORVANE_COLUMN(std::string, skill1title, .text = "BaseText");
  ORVANE_COLUMN(std::string, skill1desc, .text = "BaseText");
  ORVANE_COLUMN(std::string, skill1Nextdesc, .text = "BaseText");
  ORVANE_COLUMN(std::string, skill1LinkDesc, .text = "BaseText");
  ORVANE_COLUMN(std::string, skill2title, .text = "BaseText");
  ORVANE_COLUMN(std::string, skill2desc, .text = "BaseText");
  ORVANE_COLUMN(std::string, skill2Nextdesc, .text = "BaseText");
  ORVANE_COLUMN(std::string, skill3title, .text = "BaseText");
  ORVANE_COLUMN(std::string, skill3desc, .text = "BaseText");
  ORVANE_COLUMN(std::string, skill3Nextdesc, .text = "BaseText");
  ORVANE_COLUMN(std::string, prisonDiceCount);
  ORVANE_COLUMN(bool, enableOnAIEnemy);
  ORVANE_COLUMN(std::string, prefabFile);
  ORVANE_COLUMN(std::string, iconAtlasName);
  // The atlas option names the column of this record that holds the atlas, so renaming
  // iconAtlasName means changing these strings too.
  ORVANE_COLUMN(std::string, iconFile, .atlas = "iconAtlasName");
  ORVANE_COLUMN(std::string, iconFileSlot2, .atlas = "iconAtlasName");
  ORVANE_COLUMN(std::string, iconFileSlot3, .atlas = "iconAtlasName");
  ORVANE_COLUMN(std::string, atlasName);
  ORVANE_COLUMN(std::string, portraitNameInAtlas, .atlas = "atlasName");
  ORVANE_COLUMN(std::string, collectionAtlasName);
  ORVANE_COLUMN(std::string, collectionImageNameInAtlas, .atlas = "collectionAtlasName");
  ORVANE_COLUMN(std::string, collectiondescAlias1, .text = "BaseText");
  ORVANE_COLUMN(std::string, collectiondescAlias2, .text = "BaseText");
  ORVANE_COLUMN(std::string, collectiondescAlias3, .text = "BaseText");
  ORVANE_COLUMN(std::string, symbolAtlasName);
  ORVANE_COLUMN(std::string, symbolAtlasImageName, .atlas = "symbolAtlasName");
  ORVANE_COLUMN(BaseInfoTable::ColorType, colorType);

  const BaseUpgrade* FindUpgradeCost(int32_t grade) const;
  // Gives 0 when the fort has no row for that grade.
  int32_t GetBaseSkillLevel(int32_t grade, int32_t slot) const;
  int32_t GetBaseSkillMaxLevel(int32_t slot) const;
  std::string GetIconNameWithSlotNumber(int32_t slot) const;
  /// The first grade that raises the slot above that level.
  const BaseUpgrade* FindNextSkillLevelUpgrade(int32_t slot, int32_t skillLevel) const;

  // Filled by BaseInfoTable::Initialize and empty before that. It does not own the rows.
  Rows<BaseUpgrade> upgradeList;
};

/// The price and the bonuses of one grade of a fort.
struct BaseUpgrade {
  ORVANE_RECORD();
  // Not unique by itself. Only together with grade does it identify a row.
  ORVANE_COLUMN(int32_t, id, .key = true, .row = "BaseInfo.id");
  ORVANE_COLUMN(int32_t, skillType);
  ORVANE_COLUMN(int32_t, grade, .key = true);
  ORVANE_COLUMN(int32_t, priceGold);
  ORVANE_COLUMN(int32_t, usePiece);
  // The level that slot 1 has at this grade, not an amount to add to the grade before.
  ORVANE_COLUMN(int32_t, slot1SkillLev);
  ORVANE_COLUMN(int32_t, slot2SkillLev);
  ORVANE_COLUMN(int32_t, slot3SkillLev);
  ORVANE_COLUMN(int32_t, addHp);
  ORVANE_COLUMN(int32_t, addAp);
  ORVANE_COLUMN(int32_t, addCoin);
  // The raw list, one number per prison attempt. Initialize parses it into prisonDicesList.
  ORVANE_COLUMN(std::string, prisonDices);

  int32_t GetBaseSkillLevel(int32_t slot) const;
  /// How many faces free a prisoner of this fort on that attempt.
  int32_t GetPrisonDiceWithTryCount(int32_t tryCount) const;
  // Returns the list's value as it stands, without the limit of 5 that GetPrisonDiceWithTryCount
  // applies.
  int32_t firstPrisonDice() const { return prisonDicesList.empty() ? 0 : prisonDicesList.front(); }

  std::vector<int32_t> prisonDicesList;
};

}  // namespace orvane::tables
