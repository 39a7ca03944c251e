#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::inline core {
class IRandomNumbers;
}

namespace orvane::tables {

struct DiceSkin;

/// What a roll is for, which decides how it is shown.
ORVANE_ENUM(DiceType, int32_t, Normal, PlayerBattle, MonsterBattle);

/// The looks that a player's dice can have.
class DiceTable final : public LoadableTable {
 public:
  const DiceSkin* FindDiceSkin(uint32_t id) const;
  std::vector<uint32_t> GetSkinIDs() const;
  const DiceSkin* GetRandomSkin(IRandomNumbers& random) const;

  RowMap<uint32_t, DiceSkin> records_DiceSkin;

 private:
  void ListSheets(SheetList& sheets) override;
};

/// One look of the dice.
struct DiceSkin {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true);
  ORVANE_COLUMN(uint32_t, Shopid, .row = "ShopList.shopId");
  ORVANE_COLUMN(int32_t, fxType);
  ORVANE_COLUMN(std::string, NameAlias, .text = "TextData");
  ORVANE_COLUMN(std::string, descAlias, .text = "TextData");
  ORVANE_COLUMN(std::string, prefabPath);
  ORVANE_COLUMN(std::string, lobbyprefabPath);
  ORVANE_COLUMN(std::string, eventmodeprefabPath);
  ORVANE_COLUMN(std::string, AtlasName);
  ORVANE_COLUMN(std::string, ImageNameInAtlas, .atlas = "AtlasName");
  ORVANE_COLUMN(int32_t, refund);
  ORVANE_COLUMN(int32_t, newSale);
};

}  // namespace orvane::tables
