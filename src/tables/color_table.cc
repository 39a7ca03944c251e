/*
 * Looks up colours and splash images by key, and turns stored channels of 0 to 255 into fractions
 * or bytes. The table's colour getters all end in FindInfo, and a colour without a row comes out
 * as a default Rgba instead of an error.
 */
#include "tables/color_table.h"

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void ColorTable::ListSheets(SheetList& sheets) {
  sheets.Add("ColorInfo", records_ColorInfo);
  sheets.Add("SplashImagePatchData", records_SplashImagePatchData);
}

Rgba ColorInfo::GetColor() const {
  // The cast comes before the division, which in integers would give 0 for each channel from 0 to
  // 254; here 51 becomes 0.2.
  const auto fraction = [](int32_t channel) { return static_cast<float>(channel) / 255; };
  return {fraction(r), fraction(g), fraction(b), fraction(a)};
}

std::array<uint8_t, 4> ColorInfo::GetColor32() const {
  return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), static_cast<uint8_t>(a)};
}

const ColorInfo* ColorTable::FindInfo(ColorEnum color) const { return records_ColorInfo.Find(color); }

Rgba ColorTable::GetColorFromTable(ColorEnum color) const {
  const ColorInfo* info = FindInfo(color);
  return info ? info->GetColor() : Rgba{};
}

Rgba ColorTable::GetColorFromTable(std::string_view enumText) const {
  return GetColorFromTable(GetColorEnum(enumText));
}

ColorEnum ColorTable::GetColorEnum(std::string_view enumText) {
  // Text that names no enumerator falls back to TEAM_COLOR_1, so a misspelt name yields a team's
  // colour and raises no error.
  return ParseEnum<ColorEnum>(enumText).value_or(ColorEnum::TEAM_COLOR_1);
}

Rgba ColorTable::GetCardDeckColor(CardCategory category) const {
  switch (category) {
    case CardCategory::Dice:
    case CardCategory::SpecialNormal: return GetColorFromTable(ColorEnum::CARD_DECK_COLOR_NORMAL);
    case CardCategory::SpecialCombo: return GetColorFromTable(ColorEnum::CARD_DECK_COLOR_TURN_ON);
    case CardCategory::Passive: return GetColorFromTable(ColorEnum::CARD_DECK_COLOR_AUTO);
  }
  // Reached only by a category outside the cases above.
  return GetColorFromTable(ColorEnum::CARD_DECK_COLOR_DEFAULT);
}

const SplashImageData* ColorTable::GetRandomEnableSplashImage(IRandomNumbers& random) const {
  return PickRow(RowsWith(records_SplashImagePatchData, &SplashImageData::isEnable, true), random);
}

const SplashImageData* ColorTable::GetSplashImage(uint32_t characterID) const {
  return FindRow(records_SplashImagePatchData, &SplashImageData::imageTitle, characterID);
}

}  // namespace orvane::tables
