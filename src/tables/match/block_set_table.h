#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::inline core {
class IRandomNumbers;
}

namespace orvane::tables {

struct BlockProperty;
struct BlockSetInfo;
struct DeathMatchBlockSet;
struct DeathMatchTurnData;
struct MapBlockSetData;

/// The bags of properties that refill a board, and the death-match layouts.
class BlockSetTable final : public LoadableTable {
 public:
  /// Draws one of the sets that the map lists for that refill and shuffles a copy of it.
  Rows<BlockProperty> CopyBlockSet(uint32_t mapID, int64_t setNumber, IRandomNumbers& random) const;
  const DeathMatchBlockSet* FindDeathMatchBlockSetWithID(uint32_t setID) const;
  /// Any layout, whatever the map. An empty sheet draws nothing.
  const DeathMatchBlockSet* GetRandomDeathMatchBlockSetFromCard(IRandomNumbers& random) const;

  RowMap<uint32_t, BlockSetInfo> records_BlockSetInfo;
  RowMap<uint32_t, MapBlockSetData> records_MapBlockSetData;
  std::vector<DeathMatchTurnData> records_DeathMatchTurnData;
  std::vector<DeathMatchBlockSet> records_DeathMatchBlockSet;

 private:
  void ListSheets(SheetList& sheets) override;
  void Initialize() override;
  void InitializePost(const DataTable& tables) override;
  const BlockSetInfo* DrawBlockSet(uint32_t mapID, int64_t setNumber, IRandomNumbers& random) const;
};

/// A bag of properties: each column counts the copies of the property it is named after.
struct BlockSetInfo {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, blockSetId, .key = true);
  ORVANE_COLUMN(uint32_t, _10200031);
  ORVANE_COLUMN(uint32_t, _10200041);
  ORVANE_COLUMN(uint32_t, _10200051);
  ORVANE_COLUMN(uint32_t, _10200052);
  ORVANE_COLUMN(uint32_t, _10200053);
  ORVANE_COLUMN(uint32_t, _10200061);
  ORVANE_COLUMN(uint32_t, _10200062);
  ORVANE_COLUMN(uint32_t, _10200063);
  ORVANE_COLUMN(uint32_t, _10200071);
  ORVANE_COLUMN(uint32_t, _10200072);
  ORVANE_COLUMN(uint32_t, _10200073);
  ORVANE_COLUMN(uint32_t, _10200081);
  ORVANE_COLUMN(uint32_t, _10200082);
  ORVANE_COLUMN(uint32_t, _10200083);
  ORVANE_COLUMN(uint32_t, _10200091);
  ORVANE_COLUMN(uint32_t, _10200092);
  ORVANE_COLUMN(uint32_t, _10200093);
  ORVANE_COLUMN(uint32_t, _10200101);

  Rows<BlockProperty> properties;  // One entry a copy, in column order.
};

/// The sets that each refill of a map may draw; the sixth serves all later ones.
struct MapBlockSetData {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, mapID, .key = true, .row = "MapInfo.id");
  ORVANE_COLUMN(std::string, setGroupId01, .row = "BlockSetInfo.blockSetId");
  ORVANE_COLUMN(std::string, setGroupId02, .row = "BlockSetInfo.blockSetId");
  ORVANE_COLUMN(std::string, setGroupId03, .row = "BlockSetInfo.blockSetId");
  ORVANE_COLUMN(std::string, setGroupId04, .row = "BlockSetInfo.blockSetId");
  ORVANE_COLUMN(std::string, setGroupId05, .row = "BlockSetInfo.blockSetId");
  ORVANE_COLUMN(std::string, setGroupId06, .row = "BlockSetInfo.blockSetId");
};

/// The layouts of which one is laid over a map on a given turn.
struct DeathMatchTurnData {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, mapID, .key = true, .row = "MapInfo.id");
  ORVANE_COLUMN(int32_t, turn, .key = true);
  ORVANE_COLUMN(std::string, setIds, .row = "DeathMatchBlockSet.setID");

  /// Draws only when there is a choice.
  const DeathMatchBlockSet* GetRandomBlockSet(IRandomNumbers& random) const;

  Rows<DeathMatchBlockSet> ownBlockSetList;
};

/// The properties of a whole board.
struct DeathMatchBlockSet {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, setID, .key = true);
  ORVANE_COLUMN(std::string, blockIDList, .row = "BlockProperty.id");

  std::vector<uint32_t> blockIDsList;
};

}  // namespace orvane::tables
