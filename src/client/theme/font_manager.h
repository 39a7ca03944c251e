#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/singleton.h"
#include "tables/device_language.h"

namespace orvane::inline client {

/// How each language's texts are set. The typeface finds every script by itself, so a font is a style and corrections.
class FontManager final : public Singleton<FontManager> {
 public:
  enum class FontStyle { None, Normal, Bold, Italic, BoldItalic };

  struct FontInfo {
    std::string fontName;
    FontStyle fontStyle = FontStyle::None;
    Vec2 addPos{0};
    int addSize = 0;
  };

  struct LanguageInfo {
    /// An empty name gives the first.
    std::optional<FontInfo> FindFontInfo(std::string_view fontName) const;

    tables::DeviceLanguage language;
    std::vector<FontInfo> fontInfos;
  };

  struct FontPair {
    std::optional<FontInfo> prev;
    std::optional<FontInfo> current;
  };

  FontManager();

  std::optional<FontInfo> FindFontInfo(tables::DeviceLanguage language, std::string_view fontName,
                                       bool defaultIfNone) const;
  FontPair MakeFontPair(tables::DeviceLanguage prevLanguage, tables::DeviceLanguage currentLanguage,
                        std::string_view fontName) const;

  std::vector<LanguageInfo> languageFontInfos;
  tables::DeviceLanguage defaultLanguage = tables::DeviceLanguage::English;
};

}  // namespace orvane::inline client
