#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/format/loadable_table.h"
#include "tables/text_data.h"

namespace orvane::inline core {
class IRandomNumbers;
}

namespace orvane::tables {

struct PreloadPopupUiTextData;
struct SplashImageData;

/// The built-in texts, pop-ups and title pictures that start-up needs before anything is downloaded.
class PreloadTable final : public LoadableTable {
 public:
  static constexpr std::string_view kAssetName = "PreloadTable";

  ORVANE_NESTED_ENUM(PopupId, int32_t, popupServerErrorUi, popupParameterErrorUi, popupServerVersionErrorUi,
                     popupAssetbundledownError);
  ORVANE_NESTED_ENUM(PopUpType, int32_t, oneButton, twoButton, priceButton);
  ORVANE_NESTED_ENUM(SplashPosType, int32_t, UPPERLEFT, UPPERRIGHT, LOWERLEFT, LOWERRIGHT);

  /// Nothing when the table lacks the key.
  std::optional<std::string> GetTextWithLanguage(const std::string& keyString, DeviceLanguage language) const;
  const PreloadPopupUiTextData* FindPopupValue(PopupId id) const;
  const SplashImageData* GetRandomEnableSplashImage(IRandomNumbers& random) const;
  const SplashImageData* FindCharacterBackGround(uint32_t charID) const;

  RowMap<std::string, TextData> records_PreloadTextData;
  RowMap<PopupId, PreloadPopupUiTextData> records_PreloadPopupUiTextData;
  std::vector<SplashImageData> records_SplashImageData;

 private:
  void ListSheets(SheetList& sheets) override;
};

/// A message box of the start-up.
struct PreloadPopupUiTextData {
  ORVANE_RECORD();
  ORVANE_COLUMN(PreloadTable::PopupId, id, .key = true);
  ORVANE_COLUMN(PreloadTable::PopUpType, popupType);
  ORVANE_COLUMN(std::string, descText, .text = "PreloadTextData");
  ORVANE_COLUMN(std::string, button1Text, .text = "PreloadTextData");
  ORVANE_COLUMN(std::string, button2Text, .text = "PreloadTextData");
};

/// A picture for the title screen.
struct SplashImageData {
  ORVANE_RECORD();
  ORVANE_COLUMN(int32_t, imageTitle);  // Also matched against a hero id.
  ORVANE_COLUMN(bool, isEnable);
  ORVANE_COLUMN(PreloadTable::SplashPosType, splashPosEnum);  // The corner that takes the title.
  ORVANE_COLUMN(std::string, atlasName);
  ORVANE_COLUMN(std::string, portraitNameInAtlas, .atlas = "atlasName");
};

}  // namespace orvane::tables
