#pragma once

#include <cstdint>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

struct DataMatch;

/// The data versions that client and server compare.
class DataMatchTable final : public LoadableTable {
 public:
  std::vector<DataMatch> records_DataMatch;

 private:
  void ListSheets(SheetList& sheets) override;
};

/// The version of the arena's data and of the event modes'.
struct DataMatch {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, Version);
  ORVANE_COLUMN(int32_t, EventModeVersion);
};

}  // namespace orvane::tables
