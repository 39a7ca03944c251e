/*
 * Works out a hero's picture and the text of a piece count for the collection, from table rows and
 * the player's record.
 */
#include "lobby/collection/collection_looks.h"

#include "client/account/collection/collection_records.h"
#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "tables/data_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {

Sprite HeroPicture(const tables::CharacterInfo& hero, const UserCharacterItem* record) {
  // A null record or a skin id of 0 means that no skin is worn; an id without a table row ends in
  // the hero's own picture too.
  const tables::CharacterSkin* skin = record && record->equipSkinID != 0
                                          ? Tables().characterSkinTable().FindCharacterSkin(record->equipSkinID)
                                          : nullptr;
  if (!skin) return SpriteOf(hero.collectionAtlasName, hero.collectionImageNameInAtlas);
  const std::string& atlas = skin->atlasName.empty() ? hero.collectionAtlasName : skin->atlasName;
  const std::string& name =
      skin->portraitNameInAtlas.empty() ? hero.collectionImageNameInAtlas : skin->portraitNameInAtlas;
  return SpriteOf(atlas, name);
}

// 12 of 20 pieces give a coloured 12 followed by "/20". At the maximum the needed count is
// ignored.
std::string PieceText(int32_t pieces, int32_t needed, bool atMax, const char* piecesColour) {
  const std::string limit = atMax ? Etc("CollectionLabelTextMax") : std::to_string(needed);
  return Format("<color={0}>{1}</color>/{2}", piecesColour, pieces, limit);
}

}  // namespace orvane::lobby
