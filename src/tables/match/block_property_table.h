#pragma once

#include <cstdint>
#include <string>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

struct BlockProperty;

/// What a block of the board can be, at which level.
class BlockPropertyTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(BlockType, int32_t, Basic, BaseCamp, Portal, Prison, Attack, AddHP, MagicCircle, ItemBox,
                     MonsterNest, Trap, Dealer);

  const BlockProperty* FindPropertyByID(uint32_t id) const;
  Rows<BlockProperty> FindPropertiesByType(BlockType type) const;
  const BlockProperty* FindPropertyByTypeAndLevel(BlockType type, uint32_t level) const;
  /// BaseCamp when no row has the category.
  BlockType FindBlockTypeWithCaregoryID(uint32_t categoryID) const;

  RowMap<uint32_t, BlockProperty> records_BlockProperty;

 private:
  void ListSheets(SheetList& sheets) override;
};

using BlockType = BlockPropertyTable::BlockType;

/// One type of block at one level.
struct BlockProperty {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true);
  ORVANE_COLUMN(uint32_t, categoryId);  // How cards name the type.
  ORVANE_COLUMN(uint32_t, level);
  ORVANE_COLUMN(BlockPropertyTable::BlockType, block);
  ORVANE_COLUMN(bool, typeChangable);
  ORVANE_COLUMN(bool, forceMoveApply);  // Also acts on a player who was moved here by force.
  ORVANE_COLUMN(int32_t, addAttackPoint);
  ORVANE_COLUMN(int32_t, defaultHPPoint);             // Healed or taken, unless the map sets its own value.
  ORVANE_COLUMN(int32_t, blessedRate);                // Percent added for the player who blessed the block.
  ORVANE_COLUMN(std::string, defaultPrefabFilePath);  // For a base camp, a format that takes "RED" or "BLUE".
  ORVANE_COLUMN(std::string, iconFilePath, .isPicturePath = true);
  ORVANE_COLUMN(std::string, nameAlias, .text = "TextData");
  ORVANE_COLUMN(std::string, descAlias, .text = "TextData");
};

}  // namespace orvane::tables
