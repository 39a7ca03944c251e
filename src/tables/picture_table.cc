/*
 * Loads the Picture sheet and indexes its rows by atlas and name.
 */
#include "tables/picture_table.h"

#include "tables/format/sheet_list.h"

namespace orvane::tables {

void PictureTable::ListSheets(SheetList& sheets) { sheets.Add("Picture", records_Picture); }

void PictureTable::Initialize() {
  // The keys view the strings of the rows and the values point at the rows, so records_Picture
  // must not change afterwards. If a pair occurs twice, try_emplace keeps the first row.
  for (const Picture& picture : records_Picture) m_pictures.try_emplace({picture.atlas, picture.name}, &picture);
}

const Picture* PictureTable::FindPicture(std::string_view atlas, std::string_view name) const {
  const auto found = m_pictures.find({atlas, name});
  return found == m_pictures.end() ? nullptr : found->second;
}

}  // namespace orvane::tables
