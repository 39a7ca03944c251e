#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enum.h"
#include "tables/format/loadable_table.h"

namespace orvane::tables {

/// The builders of effects; docs/art.md says what each shows.
ORVANE_ENUM(EffectShape, int32_t, Pop, Ring, Puff, Wisp, Burst, Slash, Shot, Drop, Bolt, Rain, Storm, Beam, Aura, Mote,
            Chain, Flag, Frame, Spot, Object);

/// One effect template.
struct EffectArt {
  ORVANE_RECORD();
  ORVANE_COLUMN(std::string, path, .key = true);
  ORVANE_COLUMN(EffectShape, shape);
  ORVANE_COLUMN(std::string, glyph);  // An emoji; without one it is only light and sparks.
  ORVANE_COLUMN(std::string, color);  // "#rrggbb", of the light and the sparks.
  ORVANE_COLUMN(std::string, sound);
};

/// What sets one hero template apart from the others, besides the picture of its skin.
struct HeroArt {
  ORVANE_RECORD();
  ORVANE_COLUMN(std::string, path, .key = true);
  ORVANE_COLUMN(std::string, attackEffect);
  ORVANE_COLUMN(std::string, skill1Effect);
  ORVANE_COLUMN(std::string, skill2Effect);
  ORVANE_COLUMN(std::string, skill3Effect);
  ORVANE_COLUMN(std::string, mpEffect);
};

/// The templates of effects and heroes. It is built in, so that they can be registered before anything is downloaded.
class ArtTable final : public LoadableTable {
 public:
  static constexpr std::string_view kAssetName = "ArtTable";

  std::vector<EffectArt> records_EffectArt;
  std::vector<HeroArt> records_HeroArt;

 private:
  void ListSheets(SheetList& sheets) override;
};

}  // namespace orvane::tables
