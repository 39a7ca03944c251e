/*
 * Builds rows of the item catalogue out of the rows of other sheets. DeriveItems walks the list of
 * sources in order, picks the rows that each source wants and hands them to ItemOf, which fills
 * the item's cells as text. An item keeps the file and line of the row it came from, so a problem
 * with it leads back to what the designer wrote.
 */
#include "authoring/derived_items.h"

#include <string>
#include <string_view>

namespace orvane::authoring {
namespace {

constexpr std::string_view kPieces = "99999";
constexpr std::string_view kOnlyOne = "1";

/// A sheet whose rows are also items, and the columns that name and picture them.
struct ItemSource {
  std::string_view sheet;
  std::string_view category;
  std::string_view type;
  std::string_view maxStack;
  std::string_view nameColumn;
  std::string_view spriteColumn;
  std::string_view onlyColumn = {};  // When given, only the rows that have `onlyValue` there.
  std::string_view onlyValue = {};
};

// Column names must match the sheet's exactly, since cells are found with regard to case: DiceSkin
// has "NameAlias" where others have "nameAlias". PlayerTitle stands here twice, as its type
// decides between a title and an icon; a row of another type gives no item.
constexpr ItemSource kItemSources[] = {
    {"CharacterInfo", "Character", "Character", kPieces, "nameAlias", "collectionImageNameInAtlas", "charData",
     "Player"},
    {"BaseInfo", "Block", "Base", kPieces, "nameAlias", "collectionImageNameInAtlas"},
    {"EquipmentInfo", "Equipment", "EquipItem", kPieces, "nameAlias", "collectionImageNameAtlas"},
    {"ActionCardData", "Card", "ActionCard", kOnlyOne, "nameAlias", "imageNameInAtlas"},
    {"CharacterSkin", "HeroSkin", "HeroSkin", kOnlyOne, "nameAlias", "collectionImageNameInAtlas"},
    {"DiceSkin", "DiceSkin", "DiceSkin", kOnlyOne, "NameAlias", "ImageNameInAtlas"},
    {"PlayerTitle", "Account", "Title", kOnlyOne, "titleCode", "titleIconImageNameInAtlas", "type", "0"},
    {"PlayerTitle", "Account", "Icon", kOnlyOne, "titleCode", "titleIconImageNameInAtlas", "type", "1"},
    {"EmoticonInfo", "Emoticon", "Emoticon", kOnlyOne, "name", ""},
};

ContentRow ItemOf(const ItemSource& source, const ContentSheet& sheet, const ContentRow& row) {
  ContentRow item{.file = row.file, .line = row.line, .isDerived = true};
  // The item takes over the key of its source row. Nothing here compares ids across sources, so
  // equal keys in two sheets give two items with the same id.
  item.cells = {{"id", sheet.KeyOf(row)},
                {"isEnable", "true"},
                {"category", std::string(source.category)},
                {"type", std::string(source.type)},
                {"maxStack", std::string(source.maxStack)},
                {"nameAlias", row[source.nameColumn]}};
  // The name column must exist in the source's sheet. Its cell also becomes the title text when
  // the column refers to TextData.
  if (sheet.FindColumn(source.nameColumn)->rules.text == "TextData") item.cells["titleTextId"] = row[source.nameColumn];
  // A source without a sprite column leaves both atlas cells at their defaults.
  if (const tables::Column* sprite = sheet.FindColumn(source.spriteColumn)) {
    item.cells["atlasName"] = AtlasOf(sheet, *sprite, row);
    item.cells["atlasImageName"] = row[sprite->name];
  }
  return item;
}

}  // namespace

std::vector<ContentRow> DeriveItems(const Content& content) {
  std::vector<ContentRow> items;
  for (const ItemSource& source : kItemSources) {
    const ContentSheet& sheet = content.Sheet(source.sheet);
    // Null when the source names no such column, and then each row of the sheet becomes an item.
    const tables::Column* only = sheet.FindColumn(source.onlyColumn);
    for (const ContentRow& row : sheet.rows) {
      // SpellingOf writes out defaults, so in a number column an empty cell matches "0" too.
      if (!only || SpellingOf(*only, row) == source.onlyValue) items.push_back(ItemOf(source, sheet, row));
    }
  }
  return items;
}

}  // namespace orvane::authoring
