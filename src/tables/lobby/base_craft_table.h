/*
 * Describes the workshops as five sheets of rows and declares the lookups over them. A BaseCraft
 * row leads to the rest: its rewardBox3 is the code that FindRewardItemList takes, and each of its
 * three options, paired with a level, is what FindCraftOption takes. The sum of those levels goes
 * to FindCraftGradeData. The table class stands before the row structs because several of them use
 * its nested enums as column types.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

// The class needs no more than these names, since a std::vector member may have an incomplete
// element type from C++17 on. A finder written inline in the class body could not touch the rows,
// because they are still incomplete there.
struct BaseCraft;
struct BaseCraftBonus;
struct BaseCraftGachaTable;
struct BaseCraftGrade;
struct BaseCraftOption;

/// The workshops that forts run in the lobby.
class BaseCraftTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(Type, int32_t, Craft, Market);
  ORVANE_NESTED_ENUM(CraftOption, int32_t, Extend, Bonus, BonusGem, BonusGold, Quality, CoolDown, Sale, Jackpot,
                     BonusCrystal);

  const BaseCraft* FindBaseCraft(uint32_t id) const;
  // Returns a list because gachaCode is not a key: the products of one box are separate rows with
  // the same code.
  Rows<BaseCraftGachaTable> FindRewardItemList(uint32_t gachaCode) const;
  const BaseCraftGrade* FindCraftGradeData(int32_t gradeSum) const;
  const BaseCraftOption* FindCraftOption(CraftOption option, int32_t level) const;

  std::vector<BaseCraft> records_BaseCraft;
  std::vector<BaseCraftGachaTable> records_BaseCraftGachaTable;
  std::vector<BaseCraftGrade> records_BaseCraftGrade;
  std::vector<BaseCraftOption> records_BaseCraftOption;
  // None of the finders above returns these rows, so the public vector is the way to reach them.
  std::vector<BaseCraftBonus> records_BaseCraftBonus;

 private:
  void ListSheets(SheetList& sheets) override;
};

/// The workshop of one fort, with its three options.
struct BaseCraft {
  ORVANE_RECORD();
  // Both the key of this sheet and a reference to BaseInfo, so a workshop is looked up with the id
  // of its fort.
  ORVANE_COLUMN(uint32_t, id, .key = true, .row = "BaseInfo.id");
  ORVANE_COLUMN(std::string, desc, .text = "BaseText");
  ORVANE_COLUMN(BaseCraftTable::Type, type);
  ORVANE_COLUMN(uint32_t, rewardBox3, .row = "BaseCraftGachaTable.gachaCode");
  ORVANE_COLUMN(BaseCraftTable::CraftOption, option1);
  ORVANE_COLUMN(BaseCraftTable::CraftOption, option2);
  ORVANE_COLUMN(BaseCraftTable::CraftOption, option3);
  ORVANE_COLUMN(std::string, IconAtlasName);
  // The atlas attribute names a column of this same struct. All three option icons share
  // IconAtlasName, so renaming that column means changing each attribute too.
  ORVANE_COLUMN(std::string, option1Icon, .atlas = "IconAtlasName");
  ORVANE_COLUMN(std::string, option1Name, .text = "BaseText");
  ORVANE_COLUMN(std::string, option1FalseDesc, .text = "BaseText");
  ORVANE_COLUMN(std::string, option1Desc, .text = "BaseText");
  ORVANE_COLUMN(std::string, option1NextDesc, .text = "BaseText");
  ORVANE_COLUMN(std::string, option2Icon, .atlas = "IconAtlasName");
  ORVANE_COLUMN(std::string, option2Name, .text = "BaseText");
  ORVANE_COLUMN(std::string, option2FalseDesc, .text = "BaseText");
  ORVANE_COLUMN(std::string, option2Desc, .text = "BaseText");
  ORVANE_COLUMN(std::string, option2NextDesc, .text = "BaseText");
  ORVANE_COLUMN(std::string, option3Icon, .atlas = "IconAtlasName");
  ORVANE_COLUMN(std::string, option3Name, .text = "BaseText");
  ORVANE_COLUMN(std::string, option3FalseDesc, .text = "BaseText");
  ORVANE_COLUMN(std::string, option3Desc, .text = "BaseText");
  ORVANE_COLUMN(std::string, option3NextDesc, .text = "BaseText");
};

/// One possible product, with its weight.
struct BaseCraftGachaTable {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, gachaCode);
  ORVANE_COLUMN(int32_t, rewardIconNumber);
  ORVANE_COLUMN(uint32_t, itemId, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, min);
  ORVANE_COLUMN(int32_t, max);
  ORVANE_COLUMN(int32_t, rate);
};

/// The bonus for a sum of option levels.
struct BaseCraftGrade {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, gradeSum, .key = true);
  ORVANE_COLUMN(int32_t, bonusPercent);
  ORVANE_COLUMN(std::string, rewardGrade);
};

/// One level of an option.
struct BaseCraftOption {
  ORVANE_RECORD();
  // Option and level form the key together: level 3 of Sale and level 3 of Quality are different
  // rows.
  ORVANE_COLUMN(BaseCraftTable::CraftOption, option, .key = true);
  ORVANE_COLUMN(int32_t, level, .key = true);
  ORVANE_COLUMN(int32_t, upgradePiece);
  ORVANE_COLUMN(int32_t, bonusRate);
  ORVANE_COLUMN(int32_t, min);
  ORVANE_COLUMN(int32_t, max);
};

/// The extra item that a hero brings to a workshop.
struct BaseCraftBonus {
  ORVANE_RECORD();
  // Signed here, while BaseCraft::id is unsigned, although both refer to BaseInfo.id.
  ORVANE_COLUMN(int32_t, baseId, .row = "BaseInfo.id");
  ORVANE_COLUMN(int32_t, heroId, .row = "CharacterInfo.id");
  ORVANE_COLUMN(int32_t, itemId, .row = "ItemList.id");
};

}  // namespace orvane::tables
