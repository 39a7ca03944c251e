/*
 * Turns ids and numbers into the labels that screens show. A label with an id goes through two
 * tables: the row found for the id names a text key, and the text tables give the words for that
 * key. A missing row ends the path early with an empty text. The item functions first look the id
 * up in the item list, whose type then decides which table or which dialog serves it.
 */
#include "client/account/account_texts.h"

#include "client/account/lobby_hooks.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "tables/lobby/dice_table.h"
#include "tables/lobby/emoticon_table.h"
#include "tables/lobby/player_info_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/equipment_table.h"

namespace orvane::inline client {

namespace {

// Looks up the text named by one field of a table row. The pointer to member lets rows of
// unrelated types share the null check, so ItemNameReturn can pass a lookup's result straight in.
template <class Row>
std::string RowText(tables::TextDataType section, const Row* row, std::string Row::* key) {
  return row ? TextOf(section, row->*key) : "";
}

}  // namespace

// The number is handed to the text entry as its argument, whereas the guild labels below append
// theirs after a space.
std::string GetRankPointText(int32_t point) { return Etc("MainMenuRankPoint", point); }

std::string GetWinsText(int32_t wins) { return Etc("HeroRankWinsText", wins); }

std::string GetGuildMissionPointText(int64_t point) { return Etc("UiGuildPointName") + ' ' + ToText(point); }

std::string GetGuildTotalPointText(int32_t point) { return Etc("UiGuildRankPointName") + ' ' + ToText(point); }

std::string GetPlayerTitleText(uint32_t titleId) {
  const tables::PlayerTitle* title = Tables().playerInfoTable().FindTitleCode(titleId);
  return title ? Etc(title->titleCode) : "";
}

std::string GetPlayerTitleDesc(uint32_t titleId) {
  const tables::PlayerTitle* title = Tables().playerInfoTable().FindTitleCode(titleId);
  return title ? Etc(title->titleCodeDesc) : "";
}

// For a preseason the number is ignored, since that text takes no argument.
std::string GetSeasonText(bool isPreseason, int32_t seasonNumber) {
  const std::string season =
      isPreseason ? Etc("SeasonJUpdateStatusPreseason") : Etc("SeasonJUpdateStatusSeason", seasonNumber);
  return Etc("MainLobbySeasonUiTitle") + ' ' + season;
}

// The item list only tells the kind; the name comes from that kind's own table, searched with the
// same id. An item that is listed but has no row there gives an empty text.
std::string ItemNameReturn(uint32_t itemId) {
  using namespace tables;
  const DataTable& data = Tables();
  const ItemList* item = data.iteminfoTable().FindItem(itemId);
  if (!item) return {};

  switch (item->type) {
    case ItemType::Base:
      return RowText(TextDataType::Base, data.baseInfoTable().FindBaseInfo(itemId), &BaseInfo::nameAlias);
    case ItemType::EquipItem:
      return RowText(TextDataType::Equip, data.equipmentTable().FindEquipInfo(itemId), &EquipmentInfo::nameAlias);
    case ItemType::Character:
      return RowText(TextDataType::Hero, data.characterInfoTable().FindPlayerCharacterInfo(itemId),
                     &CharacterInfo::nameAlias);
    case ItemType::HeroSkin:
      return RowText(TextDataType::Hero, data.characterSkinTable().FindCharacterSkin(itemId),
                     &CharacterSkin::nameAlias);
    // Titles and icons are both rows of the player info table, so one lookup serves the two kinds.
    case ItemType::Title:
    case ItemType::Icon: return GetPlayerTitleText(itemId);
    case ItemType::Emoticon:
      return RowText(TextDataType::Etc, data.emotionTable().GetEmoticonInfo(itemId), &EmoticonInfo::name);
    case ItemType::DiceSkin:
      return RowText(TextDataType::Etc, data.diceTable().FindDiceSkin(itemId), &DiceSkin::NameAlias);
    // Kinds without a case above are named by the item list's own row.
    default: return Etc(item->titleTextId);
  }
}

void ShowItemInfoPopup(uint32_t itemId) {
  using enum tables::ItemType;
  using Category = tables::ItemInfoTable::ItemCategory;
  constexpr std::array kDescribedTypes{Base, EquipItem, Character, HeroSkin, Title, Icon, Emoticon, DiceSkin};

  const tables::ItemList* item = Tables().iteminfoTable().FindItem(itemId);
  if (!item) return;
  // Cards are tested first, so they get their own dialog whatever their category. Other items
  // qualify by type or, for boxes and slot gachas, by category alone.
  if (item->type == ActionCard || item->type == DiceCard) {
    LobbyHooks::Instance().OpenCardPopup(itemId);
  } else if (Contains(kDescribedTypes, item->type) || item->category == Category::Box ||
             item->category == Category::SlotGacha) {
    LobbyHooks::Instance().OpenItemInfo(itemId);
  }
}

}  // namespace orvane::inline client
