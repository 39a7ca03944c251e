#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

struct Emoticon;
struct EmoticonInfo;

/// The emoticons and their packs. Ids come from peers, so an unknown one answers nothing.
class EmoticonTable final : public LoadableTable {
 public:
  const EmoticonInfo* GetEmoticonInfo(uint32_t packId) const;
  const Emoticon* GetEmoticon(uint32_t id) const;
  std::vector<uint32_t> GetPackEmoticonIDs(uint32_t packId) const;
  std::vector<uint32_t> GetPackIDs() const;

  RowMap<uint32_t, EmoticonInfo> records_EmoticonInfo;
  RowMap<uint32_t, Emoticon> records_Emoticon;

 private:
  void ListSheets(SheetList& sheets) override;
};

/// One pack.
struct EmoticonInfo {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true);
  ORVANE_COLUMN(std::string, name, .text = "TextData");
  ORVANE_COLUMN(uint32_t, shopId, .row = "ShopList.shopId");
  ORVANE_COLUMN(int32_t, refund);
  ORVANE_COLUMN(int32_t, newSale);
};

/// One emoticon. The first row of a pack is its cover.
struct Emoticon {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true);
  ORVANE_COLUMN(uint32_t, packId, .row = "EmoticonInfo.id");
  ORVANE_COLUMN(std::string, atlasName);
  ORVANE_COLUMN(std::string, spriteName, .atlas = "atlasName");
};

}  // namespace orvane::tables
