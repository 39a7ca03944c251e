#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

/// Text shaping. It needs no display, and its caches serve every App of the process.
// All measures are in ems: multiply by the font size.

namespace orvane::inline engine {

enum class FontWeight : uint8_t { Regular, Medium, SemiBold, Bold, ExtraBold };

struct FontStyle {
  FontWeight weight = FontWeight::Medium;
  bool italic = false;

  bool operator==(const FontStyle&) const = default;
};

/// The height of a line of the main typeface above and below its baseline, and of its capitals.
inline constexpr float kFontAscent = 0.969f;
inline constexpr float kFontDescent = 0.241f;
inline constexpr float kFontLineHeight = kFontAscent + kFontDescent;
inline constexpr float kFontCapHeight = 0.727f;

/// One glyph of one font file.
struct GlyphId {
  uint16_t face = 0;
  uint16_t index = 0;
};

struct ShapedGlyph {
  GlyphId id;
  /// Byte offset in the text of the first character that the glyph stands for.
  uint32_t cluster = 0;
  float advance = 0;
  /// From the pen to the glyph's origin, +y up.
  float offsetX = 0;
  float offsetY = 0;
};

/// One line of text as glyphs, from left to right.
struct ShapedText {
  std::vector<ShapedGlyph> glyphs;
  float width = 0;
};

/// Shapes UTF-8 text as one line, with kerning, colour emoji and fallback fonts. Malformed bytes
/// show as replacement characters; control characters give no glyph.
std::shared_ptr<const ShapedText> ShapeText(std::string_view text, FontStyle style = {});

/// Sets the language of the texts to come, as a BCP 47 tag: it chooses the forms of the characters that several
/// languages write differently. Texts shaped before are shaped again.
void SetTextLanguage(std::string_view language);

/// How many shaped texts are kept for the next time they are asked for; those asked for least lately give way.
constexpr size_t kMaxShapedTexts = 1024;
size_t ShapedTextsKept();

}  // namespace orvane::inline engine
