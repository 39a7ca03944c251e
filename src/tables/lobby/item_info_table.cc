/*
 * Finds items and buffs, and decides which text section names an item. Lookups by id use the keyed
 * maps, while those by any other column search for matching rows.
 */
#include "tables/lobby/item_info_table.h"

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

TextDataType GetTextDataTypeWithItemType(ItemType type) {
  switch (type) {
    case ItemType::Base: return TextDataType::Base;
    case ItemType::EquipItem: return TextDataType::Equip;
    case ItemType::Character: return TextDataType::Hero;
    case ItemType::Gold:
    case ItemType::Cash:
    case ItemType::ActionCard:
    case ItemType::DiceCard: return TextDataType::Etc;
    // None means that the type alone does not settle the section; ItemList::GetTextDataType turns
    // it into Etc, so a Ticket gives None here and Etc there.
    default: return TextDataType::None;
  }
}

TextDataType ItemList::GetTextDataType() const {
  const TextDataType section = GetTextDataTypeWithItemType(type);
  return section == TextDataType::None ? TextDataType::Etc : section;
}

void ItemInfoTable::ListSheets(SheetList& sheets) {
  sheets.Add("ItemList", records_ItemList);
  sheets.Add("BuffList", records_BuffList);
}

const ItemList* ItemInfoTable::FindItem(uint32_t id) const { return records_ItemList.Find(id); }

// Suited to types with a single item, such as a currency. Many heroes share Character, so one of
// those has to be found by id.
const ItemList* ItemInfoTable::FindItem(ItemType type) const {
  return FindRow(records_ItemList, &ItemList::type, type);
}

const BuffList* ItemInfoTable::FindBuffItem(uint32_t id) const { return records_BuffList.Find(id); }

Rows<BuffList> ItemInfoTable::FindBuffList(FunctionType functionType) const {
  return RowsWith(records_BuffList, &BuffList::functionType, functionType);
}

Rows<BuffList> ItemInfoTable::FindGuildBuffList(GuildBuffType buffCategory) const {
  return RowsWith(records_BuffList, &BuffList::buffCategory, buffCategory);
}

// Tests conditionMin for equality and does not read conditionMax: with rows at 5 and 10, a value
// of 7 matches neither.
const BuffList* ItemInfoTable::FindGuildBuffItem(uint32_t conditionMin) const {
  return FindRow(records_BuffList, &BuffList::conditionMin, conditionMin);
}

}  // namespace orvane::tables
