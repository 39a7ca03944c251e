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

/// The builders of what stands on the board; docs/board.md says what each does.
ORVANE_ENUM(BoardPiece, int32_t, Pickup, Chest, Dealer, Magic, Trap, Monster, Fort);

/// The template of one piece.
struct BoardArt {
  ORVANE_RECORD();
  ORVANE_COLUMN(std::string, path, .key = true);
  ORVANE_COLUMN(BoardPiece, piece);
  ORVANE_COLUMN(float, height);
  ORVANE_COLUMN(std::string, glyph);  // Without one it shows the picture of the row that names its path.
};

/// The scenery of one map. Colours are "#rrggbb".
struct MapArt {
  ORVANE_RECORD();
  ORVANE_COLUMN(std::string, path, .key = true);
  ORVANE_COLUMN(std::string, ground);
  ORVANE_COLUMN(std::string, soil);
  ORVANE_COLUMN(std::string, road);
  ORVANE_COLUMN(std::string, water);
  ORVANE_COLUMN(std::string, sky);
  ORVANE_COLUMN(std::string, sun);
  ORVANE_COLUMN(std::string, motes);
  ORVANE_COLUMN(bool, isNight);
  // Emoji separated by ";", used in turn.
  ORVANE_COLUMN(std::string, trees);
  ORVANE_COLUMN(std::string, plants);
};

/// The templates of effects, heroes, maps and pieces. It is built in, so that they can be registered before anything is
/// downloaded.
class ArtTable final : public LoadableTable {
 public:
  static constexpr std::string_view kAssetName = "ArtTable";

  std::vector<EffectArt> records_EffectArt;
  std::vector<HeroArt> records_HeroArt;
  std::vector<BoardArt> records_BoardArt;
  std::vector<MapArt> records_MapArt;

 private:
  void ListSheets(SheetList& sheets) override;
};

}  // namespace orvane::tables
