#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

struct Picture;

/// Which emoji pictures each sprite. It is built in, so that the title screen can use it.
class PictureTable final : public LoadableTable {
 public:
  static constexpr std::string_view kAssetName = "PictureTable";

  /// Call it after `LoadTable`.
  void Initialize() override;
  const Picture* FindPicture(std::string_view atlas, std::string_view name) const;

  std::vector<Picture> records_Picture;

 private:
  void ListSheets(SheetList& sheets) override;

  std::map<std::pair<std::string_view, std::string_view>, const Picture*> m_pictures;
};

/// One sprite of an atlas.
struct Picture {
  ORVANE_RECORD();
  ORVANE_COLUMN(std::string, atlas, .key = true);
  ORVANE_COLUMN(std::string, name, .key = true);
  ORVANE_COLUMN(std::string, emoji);
  ORVANE_COLUMN(std::string, tint);  // "#rrggbb"; empty keeps the emoji's own colours.
};

}  // namespace orvane::tables
