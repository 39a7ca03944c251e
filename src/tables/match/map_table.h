#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

struct DeathMatchTurnData;
struct MapBlockSkin;
struct MapInfo;
struct MapSpecificData;

/// The boards, their block skins and the values in which they differ.
class MapTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(MapSpecificTargetType, int32_t, Block, Monster, Magic);

  const MapInfo* GetMapInfo(uint32_t id) const;
  const MapBlockSkin* FindMapBlockSkin(uint32_t mapID, uint32_t blockLevel) const;

  RowMap<uint32_t, MapInfo> records_MapInfo;
  std::vector<MapBlockSkin> records_MapBlockSkin;
  std::vector<MapSpecificData> records_MapSpecificData;
  std::vector<uint32_t> mapIDsForTraining;

 private:
  void ListSheets(SheetList& sheets) override;
  void Initialize() override;
  void InitializePost(const DataTable& tables) override;
};

/// One board.
struct MapInfo {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true);
  ORVANE_COLUMN(std::string, nameAlias, .text = "TextData");
  ORVANE_COLUMN(std::string, descAlias, .text = "TextData");
  ORVANE_COLUMN(std::string, mapDataFile);  // The built-in resource that holds its blocks.
  ORVANE_COLUMN(std::string, mapResFile);   // The template of its scenery.
  ORVANE_COLUMN(std::string, atlas);
  ORVANE_COLUMN(std::string, atlasImageName, .atlas = "atlas");
  ORVANE_COLUMN(bool, trainingEnable);

  const MapSpecificData* FindMapSpecificDataWithID(uint32_t targetID) const;
  const MapSpecificData* FindMapSpecificDataWithLevel(MapTable::MapSpecificTargetType targetType, int32_t level) const;
  const DeathMatchTurnData* FindDeathMatchTurnDataWithTurnNumber(int32_t turnNumber) const;

  Rows<MapSpecificData> specificDataList;
  Rows<DeathMatchTurnData> deathMatchTurnDataList;
};

/// What the blocks of one level show on one map.
struct MapBlockSkin {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true, .row = "MapInfo.id");
  ORVANE_COLUMN(uint32_t, blockLevel, .key = true);
  ORVANE_COLUMN(uint32_t, monsterID, .row = "CharacterInfo.id");  // 0 leaves the monster to chance.
  ORVANE_COLUMN(std::string, trapBlock);
};

/// A map's own value for a block property, a monster or a magic.
struct MapSpecificData {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, mapID, .row = "MapInfo.id");
  ORVANE_COLUMN(MapTable::MapSpecificTargetType, targetType);
  ORVANE_COLUMN(uint32_t, targetID);
  ORVANE_COLUMN(int32_t, level);
  ORVANE_COLUMN(int32_t, value);
};

}  // namespace orvane::tables
