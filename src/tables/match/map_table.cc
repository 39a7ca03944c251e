/*
 * Loads the boards and links each to its own rows, so that later lookups on a map search only that
 * map's lists. Linking takes two steps: Initialize joins the sheets of this table, and
 * InitializePost joins the turn data of the block set table, which has to be loaded by then. The
 * lists hold pointers to rows that the two tables own, so those rows must not move once they are
 * linked.
 */
#include "tables/match/map_table.h"

#include "tables/data_table.h"
#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"
#include "tables/match/block_set_table.h"

namespace orvane::tables {

void MapTable::ListSheets(SheetList& sheets) {
  sheets.Add("MapInfo", records_MapInfo);
  sheets.Add("MapBlockSkin", records_MapBlockSkin);
  sheets.Add("MapSpecificData", records_MapSpecificData);
}

void MapTable::Initialize() {
  RequireLinkable(records_MapInfo, records_MapSpecificData);
  for (MapInfo& map : records_MapInfo) {
    map.specificDataList = RowsWith(records_MapSpecificData, &MapSpecificData::mapID, map.id);
    // The ids keep the order in which the maps are walked.
    if (map.trainingEnable) mapIDsForTraining.push_back(map.id);
  }
}

void MapTable::InitializePost(const DataTable& tables) {
  RequireLinkable(records_MapInfo, tables.blockSetTable().records_DeathMatchTurnData);
  for (MapInfo& map : records_MapInfo) {
    map.deathMatchTurnDataList =
        RowsWith(tables.blockSetTable().records_DeathMatchTurnData, &DeathMatchTurnData::mapID, map.id);
  }
}

const MapInfo* MapTable::GetMapInfo(uint32_t id) const { return records_MapInfo.Find(id); }

const MapBlockSkin* MapTable::FindMapBlockSkin(uint32_t mapID, uint32_t blockLevel) const {
  return FindRow(records_MapBlockSkin, &MapBlockSkin::id, mapID, &MapBlockSkin::blockLevel, blockLevel);
}

// Searches the linked rows of this map alone, so null means that the map sets no value of its own
// for the target.
const MapSpecificData* MapInfo::FindMapSpecificDataWithID(uint32_t targetID) const {
  return FindRow(specificDataList, &MapSpecificData::targetID, targetID);
}

const MapSpecificData* MapInfo::FindMapSpecificDataWithLevel(MapTable::MapSpecificTargetType targetType,
                                                             int32_t level) const {
  return FindRow(specificDataList, &MapSpecificData::targetType, targetType, &MapSpecificData::level, level);
}

// Finds nothing before InitializePost has run, and gives null for a turn that has no row.
const DeathMatchTurnData* MapInfo::FindDeathMatchTurnDataWithTurnNumber(int32_t turnNumber) const {
  return FindRow(deathMatchTurnDataList, &DeathMatchTurnData::turn, turnNumber);
}

}  // namespace orvane::tables
