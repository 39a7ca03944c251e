/*
 * Loads the SoundData sheet and finds a sound's row by its key string, null if absent.
 */
#include "tables/sound_table.h"

#include "tables/format/sheet_list.h"

namespace orvane::tables {

void SoundTable::ListSheets(SheetList& sheets) { sheets.Add("SoundData", records_SoundData); }

const SoundData* SoundTable::FindSoundData(const std::string& keyString) const {
  return records_SoundData.Find(keyString);
}

}  // namespace orvane::tables
