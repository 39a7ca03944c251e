/*
 * Keeps a list of font settings for each language and finds one by language and font name. The
 * constructor fills the list; the search and the pairing only read it, and hand out copies.
 */
#include "client/theme/font_manager.h"

#include "core/lists.h"

namespace orvane::inline client {

using tables::DeviceLanguage;

FontManager::FontManager() {
  using enum DeviceLanguage;
  for (const DeviceLanguage language : {English, French, German, Italian, Japanese, Korean, Polish, Portuguese, Russian,
                                        Spanish, Thai, Vietnamese, ChineseSimplified}) {
    languageFontInfos.push_back({language, {{.fontName = "Default"}}});
  }
}

std::optional<FontManager::FontInfo> FontManager::LanguageInfo::FindFontInfo(std::string_view fontName) const {
  const FontInfo* font =
      FindIf(fontInfos, [&](const FontInfo& each) { return fontName.empty() || each.fontName == fontName; });
  return font ? std::optional(*font) : std::nullopt;
}

std::optional<FontManager::FontInfo> FontManager::FindFontInfo(DeviceLanguage language, std::string_view fontName,
                                                               bool defaultIfNone) const {
  const LanguageInfo* fonts =
      FindIf(languageFontInfos, [&](const LanguageInfo& each) { return each.language == language; });
  // A listed language that lacks the name gives nothing; the default language is tried only when
  // the language itself is not listed.
  if (fonts) return fonts->FindFontInfo(fontName);
  // Passing false ends the recursion after one step, even if the default language is not listed
  // either.
  return defaultIfNone ? FindFontInfo(defaultLanguage, fontName, false) : std::nullopt;
}

FontManager::FontPair FontManager::MakeFontPair(DeviceLanguage prevLanguage, DeviceLanguage currentLanguage,
                                                std::string_view fontName) const {
  return {FindFontInfo(prevLanguage, fontName, false), FindFontInfo(currentLanguage, fontName, false)};
}

}  // namespace orvane::inline client
