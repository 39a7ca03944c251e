/*
 * Finds the pictures for ranks, profiles, countries, heroes, guilds and emoticons in the client's
 * tables. A function looks up a row by id or score and passes the atlas and image names in it to
 * SpriteOf. Countries and skins fall back to a default row first, and profile icons to a default
 * photo; where no row is found in the end, the result is an empty Sprite. Nothing is kept between
 * calls.
 */
#include "client/account/account_sprites.h"

#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "tables/const_data_table.h"
#include "tables/guild/guild_info_table.h"
#include "tables/lobby/emoticon_table.h"
#include "tables/lobby/player_info_table.h"
#include "tables/lobby/ranking_mode_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::inline client {

namespace {

constexpr const char* kPhotoAtlas = "PlayerPhoto";

// Country 0 stands in for an unknown id. It can be missing as well, so callers must still test for
// null.
const tables::CountryInfo* CountryOrDefault(uint32_t countryID) {
  const tables::PlayerInfoTable& table = Tables().playerInfoTable();
  const tables::CountryInfo* country = table.FindCountryInfo(countryID);
  return country ? country : table.FindCountryInfo(uint32_t{0});
}

// The hero matters only when the skin id is unknown. A skin that is found is returned without a
// check that it belongs to this hero.
const tables::CharacterSkin* SkinOrDefault(uint32_t heroID, uint32_t skinID) {
  const tables::CharacterSkinTable& table = Tables().characterSkinTable();
  const tables::CharacterSkin* skin = table.FindCharacterSkin(skinID);
  return skin ? skin : table.FindDefaultCharacterSkin(heroID);
}

}  // namespace

Sprite RankImage(int32_t score, bool level, bool small) {
  const tables::Rank* rank = Tables().rankModeTable().FindRankInfoWithPoint(score);
  if (!rank) return {};
  // `level` goes before `small`, which then has no effect. Rank level 3 gives "Icon_Level3", and a
  // level below 1 has no picture.
  if (level) return rank->rankLevel < 1 ? Sprite() : SpriteOf("Level", Format("Icon_Level{0}", rank->rankLevel));
  return small ? SpriteOf(rank->smallImageAtlasName, rank->smallImageIconName)
               : SpriteOf(rank->atlasName, rank->IconName);
}

Sprite GetProfileIconSprite(uint32_t playerTitleID) {
  const tables::PlayerTitle* icon = Tables().playerInfoTable().FindTitleCode(playerTitleID);
  // A title without an image is treated like an unknown one, so the profile still shows a picture.
  if (!icon || icon->titleIconImageNameInAtlas.empty()) return GetDefaultProfileIconSprite();
  // A row that names an image but no atlas means the shared photo atlas.
  return SpriteOf(icon->titleIconAtlasName.empty() ? kPhotoAtlas : icon->titleIconAtlasName,
                  icon->titleIconImageNameInAtlas);
}

Sprite GetDefaultProfileIconSprite() {
  // The image name comes from a constant in the tables, so the default photo changes with the
  // content.
  return SpriteOf(kPhotoAtlas, Tables().constDataTable().FindConstValue(tables::ConstEnumType::PHOTO_DEFAULT));
}

Sprite GetFlagSprite(uint32_t countryID) {
  const tables::CountryInfo* country = CountryOrDefault(countryID);
  return country ? SpriteOf(country->atlasName, country->portraitNameInAtlas) : Sprite();
}

// An unknown id gives the code of country 0, or an empty string when that row is missing.
std::string GetCountryCode(uint32_t countryID) {
  const tables::CountryInfo* country = CountryOrDefault(countryID);
  return country ? country->codeCountry : "";
}

// The three hero sprites choose their skin in the same way and differ only in the pair of atlas
// and image they read from it.
Sprite GetHeroCollectionSkinSprite(uint32_t heroID, uint32_t skinID) {
  const tables::CharacterSkin* skin = SkinOrDefault(heroID, skinID);
  return skin ? SpriteOf(skin->collectionAtlasName, skin->collectionImageNameInAtlas) : Sprite();
}

Sprite GetHeroSkinSprite(uint32_t heroID, uint32_t skinID) {
  const tables::CharacterSkin* skin = SkinOrDefault(heroID, skinID);
  return skin ? SpriteOf(skin->atlasName, skin->portraitNameInAtlas) : Sprite();
}

Sprite GetHeroMatchSkinSprite(uint32_t heroID, uint32_t skinID) {
  const tables::CharacterSkin* skin = SkinOrDefault(heroID, skinID);
  return skin ? SpriteOf(skin->matchAtlasName, skin->matchImageNameInAtlas) : Sprite();
}

// Emblems have no default row, so an unknown id gives an empty Sprite.
Sprite GetGuildEmblemSprite(uint32_t emblemID) {
  const tables::GuildEmblem* emblem = Tables().guildInfoTable().FindGuildEmblem(emblemID);
  return emblem ? SpriteOf(emblem->collectionAtlasName, emblem->collectionImageNameAtlas) : Sprite();
}

Sprite GetEmoticonSprite(uint32_t emoticonID) {
  // Tested before the table, so this emoticon needs no row there, and a row with its id would not
  // be used.
  if (emoticonID == kGoodGameEmoticon) return SpriteOf("Emoticon", "GG");
  const tables::Emoticon* emoticon = Tables().emotionTable().GetEmoticon(emoticonID);
  return emoticon ? SpriteOf(emoticon->atlasName, emoticon->spriteName) : Sprite();
}

}  // namespace orvane::inline client
