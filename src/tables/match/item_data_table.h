#pragma once

#include <cstdint>
#include <string>

#include "tables/format/loadable_table.h"

namespace orvane::inline core {
class IRandomNumbers;
}

namespace orvane::tables {

struct ItemData;

/// The treasures that lie in the board's item boxes.
class ItemDataTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(ItemDataType, int32_t, Coin, AddAp, Heal, Card);

  const ItemData* FindItem(uint32_t id) const;
  /// An item of that level, or of the nearest lower level that has any.
  const ItemData* GetRandomBlockItem(uint32_t level, IRandomNumbers& random) const;

  RowMap<uint32_t, ItemData> records_ItemData;

 private:
  void ListSheets(SheetList& sheets) override;
};

/// One treasure.
struct ItemData {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true);
  ORVANE_COLUMN(std::string, nameAlias, .text = "TextData");
  ORVANE_COLUMN(std::string, descAlias, .text = "TextData");
  ORVANE_COLUMN(uint32_t, blockLevel);  // 0 keeps it off the board.
  ORVANE_COLUMN(ItemDataTable::ItemDataType, itemType);
  ORVANE_COLUMN(int32_t, itemValue);  // An amount; for a card, the usage id of its pile.
  ORVANE_COLUMN(std::string, itemValues_Desc);
  ORVANE_COLUMN(std::string, imageFile, .isPicturePath = true);
  ORVANE_COLUMN(std::string, soundFile);
};

}  // namespace orvane::tables
