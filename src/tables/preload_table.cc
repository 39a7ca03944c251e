/*
 * Registers the built-in sheets and looks rows up in them: texts and pop-ups by key, splash
 * pictures by a column's value or by chance.
 */
#include "tables/preload_table.h"

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void PreloadTable::ListSheets(SheetList& sheets) {
  sheets.Add("PreloadTextData", records_PreloadTextData);
  sheets.Add("PreloadPopupUiTextData", records_PreloadPopupUiTextData);
  sheets.Add("SplashImageData", records_SplashImageData);
}

std::optional<std::string> PreloadTable::GetTextWithLanguage(const std::string& keyString,
                                                             DeviceLanguage language) const {
  // An empty key counts as an empty text and not as a missing one, so the caller gets a value
  // instead of nullopt.
  if (keyString.empty()) return "";
  const TextData* text = records_PreloadTextData.Find(keyString);
  if (!text) return std::nullopt;
  return text->GetTextWithLanguage(language);
}

const PreloadPopupUiTextData* PreloadTable::FindPopupValue(PopupId id) const {
  return records_PreloadPopupUiTextData.Find(id);
}

const SplashImageData* PreloadTable::GetRandomEnableSplashImage(IRandomNumbers& random) const {
  // Only enabled rows reach the draw.
  return PickRow(RowsWith(records_SplashImageData, &SplashImageData::isEnable, true), random);
}

const SplashImageData* PreloadTable::FindCharacterBackGround(uint32_t charID) const {
  // Unlike the random pick, this does not look at isEnable, so a disabled picture can be returned.
  return FindRow(records_SplashImageData, &SplashImageData::imageTitle, charID);
}

}  // namespace orvane::tables
