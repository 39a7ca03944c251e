/*
 * Describes the skins of heroes and which of them are on view. Lookups by skin id and for the
 * default skin cover the whole sheet, while the list for a hero is drawn from the view. That view
 * is the one part meant to change after loading, and it changes only what is listed, not the rows
 * themselves.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

struct CharacterSkin;

/// The looks that a hero can wear.
class CharacterSkinTable final : public LoadableTable {
 public:
  static constexpr uint32_t basicPresetID = 10001;

  const CharacterSkin* FindCharacterSkin(uint32_t skinId) const;
  /// Only those that the collection shows.
  Rows<CharacterSkin> FindCharacterSkinsWithCharacterID(uint32_t heroId) const;
  const CharacterSkin* FindDefaultCharacterSkin(uint32_t heroId) const;
  /// Makes the collection show an unlisted skin that the player owns.
  void AddSkinViewSet(uint32_t skinId);

  // Owns the rows that both indexes and the returned pointers refer to, so it must not be resized
  // after loading.
  std::vector<CharacterSkin> records_CharacterSkin;
  // Filled by Initialize with the enabled skins; AddSkinViewSet adds others by id.
  RowIndex<CharacterSkin> skinInfoView;

 private:
  void ListSheets(SheetList& sheets) override;
  void Initialize() override;

  // Covers disabled skins too, which lets AddSkinViewSet find a skin that is not yet on view.
  RowIndex<CharacterSkin> m_skinData;
};

/// One look of a hero.
struct CharacterSkin {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, characterid, .row = "CharacterInfo.id");
  ORVANE_COLUMN(uint32_t, skinid, .key = true);
  ORVANE_COLUMN(uint32_t, shopId, .row = "ShopList.shopId");
  ORVANE_COLUMN(int32_t, refund);
  ORVANE_COLUMN(bool, isDefault);
  ORVANE_COLUMN(bool, isEnable);
  ORVANE_COLUMN(bool, isEvent);
  ORVANE_COLUMN(int32_t, grade);
  ORVANE_COLUMN(std::string, nameAlias, .text = "HeroText");
  ORVANE_COLUMN(std::string, descAlias, .text = "HeroText");
  ORVANE_COLUMN(std::string, prefabPath);
  ORVANE_COLUMN(std::string, collectionAtlasName);
  ORVANE_COLUMN(std::string, collectionImageNameInAtlas, .atlas = "collectionAtlasName");
  ORVANE_COLUMN(std::string, atlasName);
  ORVANE_COLUMN(std::string, portraitNameInAtlas, .atlas = "atlasName");
  ORVANE_COLUMN(std::string, matchAtlasName);
  ORVANE_COLUMN(std::string, matchImageNameInAtlas, .atlas = "matchAtlasName");
  ORVANE_COLUMN(std::string, titleAtlasName);
  ORVANE_COLUMN(std::string, titleNameInAtlas, .atlas = "titleAtlasName");
};

}  // namespace orvane::tables
