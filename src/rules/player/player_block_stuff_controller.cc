/*
 * Passes requests about objects on blocks to the match's map data, adding the owning player to
 * each. It keeps no list of its own, so every answer reflects what the map data holds at that
 * moment.
 */
#include "rules/player/player_block_stuff_controller.h"

#include "rules/board/map_data_file.h"
#include "rules/engine/game_data.h"

namespace orvane::rules {

int PlayerBlockStuffController::GetNumInstalledBlockStuffGroups(uint32_t blockStuffID) const {
  return m_gameData.mapData().GetNumBlockStuffElements(m_owner, blockStuffID);
}

BlockStuffElementList PlayerBlockStuffController::FindBlockStuffElementsWithID(uint32_t blockStuffID) const {
  return m_gameData.mapData().FindBlockStuffElementsWithID(m_owner, blockStuffID);
}

BlockStuffInstallResultList PlayerBlockStuffController::InstallBlockStuffElement(
    const tables::BlockStuffData& data, const std::vector<BlockInfo*>& blocks, const RefValueSource& source,
    const tables::BlockStuffPresetData* preset) {
  return m_gameData.mapData().InstallBlockStuffElement(blocks, m_owner, &data, preset, source);
}

// A preset ID of 0 skips the lookup, and an ID that the object does not have finds nothing; both
// end in the default preset. InstallBlockStuffElement itself passes its preset on unchanged,
// without this fallback.
BlockStuffInstallResultList PlayerBlockStuffController::InstallBlockStuffElementWithPresetID(
    const tables::BlockStuffData& data, const std::vector<BlockInfo*>& blocks, const RefValueSource& source,
    uint32_t presetID) {
  const tables::BlockStuffPresetData* preset = presetID != 0 ? data.FindPresetDataWithPresetID(presetID) : nullptr;
  return InstallBlockStuffElement(data, blocks, source, preset ? preset : data.defaultPresetData);
}

}  // namespace orvane::rules
