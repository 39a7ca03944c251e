#pragma once

#include <cstdint>
#include <vector>

#include "rules/effects/blockstuff/ref_value_source.h"
#include "rules/fwd.h"
#include "tables/match/block_stuff_data_table.h"

namespace orvane::rules {

/// One player's view of the objects on the board: installs them in its name and finds its own.
class PlayerBlockStuffController {
 public:
  PlayerBlockStuffController(IGameData& gameData, Player& owner) : m_gameData(gameData), m_owner(owner) {}

  int GetNumInstalledBlockStuffGroups(uint32_t blockStuffID) const;
  BlockStuffElementList FindBlockStuffElementsWithID(uint32_t blockStuffID) const;

  BlockStuffInstallResultList InstallBlockStuffElement(const tables::BlockStuffData& data,
                                                       const std::vector<BlockInfo*>& blocks,
                                                       const RefValueSource& source,
                                                       const tables::BlockStuffPresetData* preset);
  /// Falls back on the object's default preset.
  BlockStuffInstallResultList InstallBlockStuffElementWithPresetID(const tables::BlockStuffData& data,
                                                                   const std::vector<BlockInfo*>& blocks,
                                                                   const RefValueSource& source, uint32_t presetID);

 private:
  IGameData& m_gameData;
  Player& m_owner;
};

}  // namespace orvane::rules
