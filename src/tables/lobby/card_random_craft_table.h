#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

struct PaidItemInfo;
struct RandomCraftInfo;
struct RandomGroup;
struct RandomTypeList;

/// The prices and pools of the random card crafts.
class CardRandomCraftTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(CraftType, int32_t, Common, Season, Event);

  const RandomCraftInfo* FindRandomCraftInfo(uint32_t id) const;
  const RandomCraftInfo* FindRandomCraftInfo(CraftType type) const;
  const RandomGroup* FindRandomGroup(uint32_t cardId) const;
  std::vector<uint32_t> GetCraftCardList(uint32_t craftId) const;
  /// The craft's last price holds for every count that has none of its own.
  const PaidItemInfo* GetPaidItemInfo(uint32_t craftId, int32_t craftCount) const;

  std::vector<RandomCraftInfo> records_RandomCraftInfo;
  std::vector<PaidItemInfo> records_PaidItemInfo;
  std::vector<RandomTypeList> records_RandomTypeList;
  std::vector<RandomGroup> records_RandomGroup;

 private:
  void ListSheets(SheetList& sheets) override;
};

/// One craft.
struct RandomCraftInfo {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true);
  ORVANE_COLUMN(CardRandomCraftTable::CraftType, craftType);
  ORVANE_COLUMN(std::string, decs, .text = "TextData");
};

/// The price of a craft after `craftCnt` earlier ones.
struct PaidItemInfo {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true, .row = "RandomCraftInfo.id");
  ORVANE_COLUMN(int32_t, craftCnt, .key = true);
  ORVANE_COLUMN(uint32_t, paiditemId1, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, value1);
  ORVANE_COLUMN(uint32_t, paiditemId2, .row = "ItemList.id");
  ORVANE_COLUMN(int32_t, value2);
  ORVANE_COLUMN(int32_t, salePercent);
};

/// A group of cards that a craft draws from.
struct RandomTypeList {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .row = "RandomCraftInfo.id");
  ORVANE_COLUMN(int32_t, category);
  ORVANE_COLUMN(int32_t, rarity);
  ORVANE_COLUMN(uint32_t, randomGroup, .row = "RandomGroup.randomGroup");
};

/// One card of a group.
struct RandomGroup {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, randomGroup);
  ORVANE_COLUMN(int32_t, rarity);
  ORVANE_COLUMN(uint32_t, itemId, .row = "ActionCardData.id");
  ORVANE_COLUMN(int32_t, effectGrade);
};

}  // namespace orvane::tables
