/*
 * Looks up emoticons and packs by id and lists the ids of either. The two sheets are joined by
 * Emoticon::packId.
 */
#include "tables/lobby/emoticon_table.h"

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void EmoticonTable::ListSheets(SheetList& sheets) {
  sheets.Add("EmoticonInfo", records_EmoticonInfo);
  sheets.Add("Emoticon", records_Emoticon);
}

const EmoticonInfo* EmoticonTable::GetEmoticonInfo(uint32_t packId) const { return records_EmoticonInfo.Find(packId); }

const Emoticon* EmoticonTable::GetEmoticon(uint32_t id) const { return records_Emoticon.Find(id); }

std::vector<uint32_t> EmoticonTable::GetPackEmoticonIDs(uint32_t packId) const {
  // Checks the pack first, because emoticon rows could carry a packId that has no EmoticonInfo
  // row; those are not listed.
  if (!GetEmoticonInfo(packId)) return {};
  return ColumnOf(RowsWith(records_Emoticon, &Emoticon::packId, packId), &Emoticon::id);
}

std::vector<uint32_t> EmoticonTable::GetPackIDs() const {
  return ColumnOf(AllRows(records_EmoticonInfo), &EmoticonInfo::id);
}

}  // namespace orvane::tables
