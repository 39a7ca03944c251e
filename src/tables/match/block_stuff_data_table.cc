/*
 * Links two flat sheets at load time, so that each kind of object carries its parsed id lists and
 * its own presets. Later preset lookups then search one object's short list instead of the whole
 * sheet.
 */
#include "tables/match/block_stuff_data_table.h"

#include "core/lists.h"
#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void BlockStuffDataTable::ListSheets(SheetList& sheets) {
  sheets.Add("BlockStuffData", records_BlockStuffData);
  sheets.Add("BlockStuffPresetData", records_BlockStuffPresetData);
}

void BlockStuffDataTable::Initialize() {
  RequireLinkable(records_BlockStuffData, records_BlockStuffPresetData);
  for (BlockStuffData& stuff : records_BlockStuffData) {
    stuff.listReferenceIDs = ParseLeadingList<uint32_t>(stuff.referenceIDs);
    stuff.listSkillIDsForLevelup = ParseLeadingList<uint32_t>(stuff.skillIDsForLevelup);
    // These are pointers into the preset sheet, so adding or removing its rows after this point
    // would leave them dangling.
    stuff.presetDataList = RowsWith(records_BlockStuffPresetData, &BlockStuffPresetData::blockStuffID, stuff.id);
    // If several presets are flagged as default, the last one in the list is taken.
    stuff.defaultPresetData = LastRow(RowsWith(stuff.presetDataList, &BlockStuffPresetData::isDefault, true));
  }
}

const BlockStuffData* BlockStuffDataTable::FindStuff(uint32_t id) const { return records_BlockStuffData.Find(id); }

bool BlockStuffData::IsContainSkillIDForLevelUp(uint32_t skillID) const {
  return Contains(listSkillIDsForLevelup, skillID);
}

const BlockStuffPresetData* BlockStuffData::FindPresetDataWithPresetID(uint32_t presetID) const {
  return FindRow(presetDataList, &BlockStuffPresetData::presetID, presetID);
}

}  // namespace orvane::tables
