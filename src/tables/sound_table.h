#pragma once

#include <cstdint>
#include <string>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

struct SoundData;

/// Which sound each key plays, and how loud.
class SoundTable final : public LoadableTable {
 public:
  const SoundData* FindSoundData(const std::string& keyString) const;

  RowMap<std::string, SoundData> records_SoundData;

 private:
  void ListSheets(SheetList& sheets) override;
};

/// One sound effect.
struct SoundData {
  ORVANE_RECORD();
  ORVANE_COLUMN(std::string, keyString, .key = true);
  ORVANE_COLUMN(std::string, prefabFile);
  ORVANE_COLUMN(int32_t, sndVolume);   // In percent; 0 leaves the sound as it is.
  ORVANE_COLUMN(std::string, recipe);  // For the synthesiser.
};

}  // namespace orvane::tables
