/*
 * Decides how an item is pictured and coloured, and whether the player holds enough pieces to
 * upgrade it. Each of the three public functions branches on the item's type, looks the id up in
 * the table or collection for that type, and has an answer for types without a case. The helpers
 * above them accept null rows and records, so a failed lookup ends in an empty sprite, a default
 * colour or false instead of a crash.
 */
#include "lobby/rewards/item_looks.h"

#include <array>

#include "client/account/account_sprites.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/style.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "tables/lobby/dice_table.h"
#include "tables/lobby/emoticon_table.h"
#include "tables/lobby/gacha_box_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/equipment_table.h"

namespace orvane::lobby {
namespace {

using tables::ItemType;

// The tables name their picture columns differently, so the caller passes the two columns as
// member pointers. A missing row gives an empty sprite.
template <class Row>
Sprite PictureOfRow(const Row* row, std::string Row::* atlas, std::string Row::* name) {
  return row ? SpriteOf(row->*atlas, row->*name) : Sprite();
}

template <class Row>
Sprite CollectionPicture(const Row* row) {
  return PictureOfRow(row, &Row::collectionAtlasName, &Row::collectionImageNameInAtlas);
}

Color EquipmentColor(uint32_t itemId) {
  using enum tables::ColorEnum;
  // Indexed by the equipment's type, so the order matters: type 2 gives CHAR_DWARF_COLOR. An
  // unknown item uses -1, which lies outside the list and yields the fallback colour.
  constexpr std::array kByType{CHAR_VAMPIRE_COLOR,    CHAR_PALADIN_COLOR, CHAR_DWARF_COLOR,
                               CHAR_FIREWIZARD_COLOR, CHAR_ELFIN_COLOR,   CHAR_ARCHER_COLOR};
  const tables::EquipmentInfo* equipment = Tables().equipmentTable().FindEquipInfo(itemId);
  return ColorOf(ValueAt(kByType, equipment ? static_cast<int32_t>(equipment->type) : -1, CHAR_PALADIN_COLOR));
}

/// `costOf` gives the row of a grade.
bool CanAffordNextGrade(const auto& owned, const auto& costOf) {
  // The cost is looked up for the grade after the current one: a record of grade 3 asks for row 4,
  // and with a usePiece of 20 it needs at least 20 pieces. No record, or no row for the next
  // grade, means no upgrade.
  const auto* cost = owned ? costOf(owned->grade + 1) : nullptr;
  return cost && owned->numPiece >= cost->usePiece;
}

/// A hero or fort has a record while still locked, and its pieces then go towards unlocking it, not an upgrade.
template <class Record>
std::shared_ptr<Record> Unlocked(std::shared_ptr<Record> record) {
  // The null goes straight into CanAffordNextGrade, which answers false for it.
  return record && record->grade > 0 ? record : nullptr;
}

}  // namespace

// A type with a case of its own returns from it even when its row is missing, and then gets an
// empty sprite. Other types go on to the gacha table and, if the id is not there, use the picture
// named by the item itself.
Sprite ItemPicture(const tables::ItemList& item) {
  using namespace tables;
  const DataTable& data = Tables();
  switch (item.type) {
    case ItemType::Character: return CollectionPicture(data.characterInfoTable().FindPlayerCharacterInfo(item.id));
    case ItemType::Base: return CollectionPicture(data.baseInfoTable().FindBaseInfo(item.id));
    case ItemType::EquipItem:
      return PictureOfRow(data.equipmentTable().FindEquipInfo(item.id), &EquipmentInfo::collectionAtlasName,
                          &EquipmentInfo::collectionImageNameAtlas);
    case ItemType::HeroSkin:
      return PictureOfRow(data.characterSkinTable().FindCharacterSkin(item.id), &CharacterSkin::atlasName,
                          &CharacterSkin::portraitNameInAtlas);
    case ItemType::DiceSkin:
      return PictureOfRow(data.diceTable().FindDiceSkin(item.id), &tables::DiceSkin::AtlasName,
                          &tables::DiceSkin::ImageNameInAtlas);
    case ItemType::Icon: return GetProfileIconSprite(item.id);
    // A pack of emoticons is represented by its first one.
    case ItemType::Emoticon: return GetEmoticonSprite(ValueAt(data.emotionTable().GetPackEmoticonIDs(item.id), 0));
    default: break;
  }
  const GachaTable* prize = data.gachaBoxTable().FindGachaTable(item.id);
  return prize ? CollectionPicture(prize) : SpriteOf(item.atlasName, item.atlasImageName);
}

Color ItemColor(const tables::ItemList& item) {
  switch (item.type) {
    using enum tables::ColorEnum;
    case ItemType::Character: return theme::kOwnColor;
    case ItemType::Base: return theme::kHealthColor;
    case ItemType::EquipItem: return EquipmentColor(item.id);
    case ItemType::Cash: return ColorOf(RESOURSE_GEM_COLOR);
    case ItemType::Ticket: return ColorOf(CHAR_ELFIN_COLOR);
    case ItemType::KeySaver: return ColorOf(DUNGEONPASS_KEYSAVER_BOX_COLOR);
    case ItemType::CraftCrystal: return ColorOf(CHAR_PALADIN_COLOR);
    // Gold and each type not named above share this colour.
    default: return ColorOf(RESOURSE_GOLD_COLOR);
  }
}

bool HasPiecesToUpgrade(const tables::ItemList& item) {
  const UserCollection& owned = MyCollection();
  switch (item.type) {
    case ItemType::Character:
      return CanAffordNextGrade(Unlocked(owned.FindCharacterItemWithID(item.id)), [&](int32_t grade) {
        return Tables().characterInfoTable().FindUpgradeCost(item.id, grade);
      });
    case ItemType::Base:
      return CanAffordNextGrade(Unlocked(owned.FindBaseItemWithID(item.id)), [&](int32_t grade) {
        return Tables().baseInfoTable().FindUpgradeCost(item.id, grade);
      });
    case ItemType::EquipItem:
      // Unlike heroes and forts, equipment does not pass through Unlocked, so a record counts
      // whatever its grade.
      return CanAffordNextGrade(owned.FindEquipItemWithType(item.id), [&](int32_t grade) {
        return Tables().equipmentTable().FindEquipUpgrade(item.id, grade);
      });
    default: return false;
  }
}

}  // namespace orvane::lobby
