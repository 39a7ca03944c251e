#pragma once

#include <cstdint>
#include <vector>

#include "core/ordered_map.h"
#include "tables/format/loadable_table.h"

namespace orvane::tables {

struct BasicsDeckSetInfo;
struct MapDeckSetInfo;
struct UsageTypeInfo;

/// The basic deck, and the cards that each map puts into shops, boxes and monsters.
class ActionCardSetTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(UsageType, int32_t, ShopSlot1, ShopSlot2, ShopSlot3, ShopSlot4, ItemBoxLv2, ItemBoxLv3, MonsterLv1,
                     MonsterLv2, MonsterLv3, ArriveBase, Unknown, MonsterLv3_2, BaseShopSlot1, BaseShopSlot2,
                     BaseShopSlot3, BaseShopSlot4, DiceFactorySlot1, DiceFactorySlot2, DiceFactorySlot3,
                     DiceFactorySlot4, MasterShopSlot1, MasterShopSlot2, MasterShopSlot3, MasterShopSlot4);

  std::vector<uint32_t> GetBasicDeck() const;
  /// Unknown when there is no such row.
  UsageType GetUsageTypeByID(uint32_t usageID) const;
  OrderedMap<UsageType, std::vector<uint32_t>> GenerateMapPublicCardDict(uint32_t mapID) const;

  std::vector<BasicsDeckSetInfo> records_BasicsDeckSetInfo;
  std::vector<MapDeckSetInfo> records_MapDeckSetInfo;
  RowMap<uint32_t, UsageTypeInfo> records_UsageTypeInfo;

 private:
  void ListSheets(SheetList& sheets) override;
  void Initialize() override;
};

using UsageType = ActionCardSetTable::UsageType;

/// The copies of one card in every player's deck.
struct BasicsDeckSetInfo {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .row = "ActionCardData.id");
  ORVANE_COLUMN(int32_t, cardCount);
};

/// One card in one of a map's public piles.
struct MapDeckSetInfo {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .row = "MapInfo.id");
  ORVANE_COLUMN(uint32_t, cardId, .row = "ActionCardData.id");
  ORVANE_COLUMN(UsageType, usageType);
};

/// The id by which rewards and items name a public pile.
struct UsageTypeInfo {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true);
  ORVANE_COLUMN(UsageType, usageType);
};

}  // namespace orvane::tables
