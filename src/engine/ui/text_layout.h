#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/align.h"
#include "engine/ui/text_markup.h"

namespace orvane::inline engine::ui {

/// What becomes of text that is too large for its rectangle.
enum class TextOverflow : uint8_t {
  /// Breaks into lines, and gets smaller where they do not fit.
  Wrap,
  /// Keeps its lines and gets smaller.
  Shrink,
  /// Keeps its lines and its size.
  Spill,
};

/// The look of a text.
struct TextStyle {
  float size = 30;
  Color color;
  FontStyle font;
  Vec2 align = kCenter;
  TextOverflow overflow = TextOverflow::Wrap;
  /// The fraction of `size` below which text does not shrink; it is cut short with an ellipsis instead.
  float minScale = 0.6f;
  /// A multiple of the typeface's own line height.
  float lineSpacing = 1;
  TextEffects effects;
};

/// What a character is to line breaking.
enum class CharacterClass : uint8_t {
  Other,
  Space,
  /// A Chinese or Japanese character, or kana.
  Ideograph,
  /// Punctuation that never starts a line, as 。」) and small kana.
  Closing,
  /// Punctuation that never ends a line, as 「(.
  Opening,
  Thai,
  /// A Thai vowel written before its consonant.
  ThaiLeadingVowel,
  /// A Thai vowel sign or tone mark, which never starts a line.
  ThaiFollower,
};

enum class BreakBefore : uint8_t {
  Never,
  Allowed,
  /// Only where the line has no other place to break.
  IfNeeded,
};

/// Whether a line may break between two characters of these classes.
BreakBefore BreakBetween(CharacterClass before, CharacterClass after);

/// A text set into a rectangle, in the coordinates of that rectangle.
struct TextLayout {
  struct Line {
    float top = 0;
    float height = 0;
    /// Index into `characters`.
    int firstCharacter = 0;
  };
  /// One for each glyph, space and line break.
  struct Character {
    float x = 0;
    float width = 0;
    /// Byte offset in the text without its tags.
    size_t offset = 0;
  };

  std::vector<Line> lines;
  std::vector<Character> characters;
  std::vector<PlacedGlyph> glyphs;
  /// Below 1 when the text had to shrink.
  float scale = 1;
  bool truncated = false;
};

/// A text shaped once, to be measured and set at any width.
class Paragraph {
 public:
  Paragraph(std::span<const TextRun> runs, const TextStyle& style);

  /// The room it takes at full size, with lines no longer than `width` if it wraps.
  Vec2 Measure(float width) const;
  /// Glyphs that no tag has coloured get `color`; the others take only its alpha.
  TextLayout Set(const Rect& rect, Color color) const;

 private:
  enum class Kind : uint8_t { Glyph, Space, LineBreak };
  struct Cell {
    Kind kind = Kind::Glyph;
    bool mayBreakBefore = false;
    bool breakOnlyIfNeeded = false;
    CharacterClass character = CharacterClass::Other;
    ShapedGlyph glyph;
    size_t offset = 0;
    float size = 0;
    std::optional<Color> color;

    float width() const { return glyph.advance * size; }
  };
  /// The cells of one line, and its measures at full size.
  struct Span {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float fontSize = 0;
  };

  /// Without the spaces at the end.
  static float InkedWidth(std::span<const Cell> cells);

  void AppendLine(std::string_view line, size_t offset, const TextRun& run);
  size_t LineEnd(size_t begin, float width) const;
  Span MakeSpan(size_t begin, size_t end) const;
  std::vector<Span> BreakLines(float width) const;
  float LineHeight(const Span& line) const;
  Vec2 Extent(std::span<const Span> lines) const;
  bool Fits(Vec2 room) const;
  float ScaleToFit(Vec2 room) const;
  std::vector<Cell> CutShort(const Span& line, float width) const;
  void SetLine(std::span<const Cell> cells, Vec2 pen, Color color, TextLayout& layout) const;

  TextStyle m_style;
  std::vector<Cell> m_cells;
};

}  // namespace orvane::inline engine::ui
