/*
 * Keeps two indexes over one sheet: every skin by id, and the smaller set that is on view. The
 * view starts with the enabled skins and can grow later through AddSkinViewSet.
 */
#include "tables/match/character_skin_table.h"

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void CharacterSkinTable::ListSheets(SheetList& sheets) { sheets.Add("CharacterSkin", records_CharacterSkin); }

void CharacterSkinTable::Initialize() {
  for (const CharacterSkin& skin : records_CharacterSkin) {
    AddUnique(m_skinData, skin.skinid, skin);
    if (skin.isEnable) skinInfoView.Add(skin.skinid, skin);
  }
}

const CharacterSkin* CharacterSkinTable::FindCharacterSkin(uint32_t skinId) const { return m_skinData.Find(skinId); }

Rows<CharacterSkin> CharacterSkinTable::FindCharacterSkinsWithCharacterID(uint32_t heroId) const {
  return RowsWith(skinInfoView, &CharacterSkin::characterid, heroId);
}

const CharacterSkin* CharacterSkinTable::FindDefaultCharacterSkin(uint32_t heroId) const {
  // Searches the whole sheet rather than the view, so a default skin is found even when it is not
  // enabled.
  return FindRow(records_CharacterSkin, &CharacterSkin::characterid, heroId, &CharacterSkin::isDefault, true);
}

void CharacterSkinTable::AddSkinViewSet(uint32_t skinId) {
  // An unknown id leaves the view unchanged.
  if (const CharacterSkin* skin = FindCharacterSkin(skinId)) skinInfoView.Add(skinId, *skin);
}

}  // namespace orvane::tables
