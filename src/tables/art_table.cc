/*
 * Ties the name of each art sheet to the list of records that holds its rows.
 */
#include "tables/art_table.h"

#include "tables/format/sheet_list.h"

namespace orvane::tables {

void ArtTable::ListSheets(SheetList& sheets) {
  sheets.Add("EffectArt", records_EffectArt);
  sheets.Add("HeroArt", records_HeroArt);
  sheets.Add("BoardArt", records_BoardArt);
  sheets.Add("MapArt", records_MapArt);
}

}  // namespace orvane::tables
