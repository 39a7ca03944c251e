/*
 * Turns runs of styled text into placed glyphs. The constructor shapes the runs into one flat list
 * of cells, each knowing whether a line may break before it. LineEnd and BreakLines divide that
 * list into spans for a given width, and Set picks a scale, drops or cuts what does not fit and
 * writes the rest to a TextLayout. The cells keep their unscaled sizes throughout: to try smaller
 * text, the room is divided by the scale instead.
 */
#include "engine/ui/text_layout.h"

#include <array>
#include <limits>
#include <string_view>

namespace orvane::inline engine::ui {
namespace {

/// Keeps rounding errors from breaking a line that was measured to fit exactly.
constexpr float kFitSlack = 0.05f;
constexpr float kShrinkStep = 0.04f;
constexpr std::string_view kEllipsis = "…";

/// The first code point of `text`, or U+FFFD where it is no valid UTF-8.
char32_t FirstCodePoint(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  if (text.empty()) return kReplacement;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return lead;
  // The lead byte tells the length of the sequence; 0 marks a byte that can only continue one.
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || text.size() < length) return kReplacement;
  // The mask keeps the payload bits of the lead byte. For the three bytes E2 80 A6 it is 0x0F,
  // leaving 2, and the loop appends six bits at a time to reach U+2026.
  char32_t point = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return kReplacement;
    point = (point << 6) | (next & 0x3F);
  }
  return point;
}

// None of these may begin a line. Small kana and repeat marks are among them, not just
// punctuation.
constexpr std::u32string_view kClosing =
    U"、。，．・：；？！）」』】〕〉》〙〗｝］”’…ー々〻ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
    U"!%),.:;?]}";
// None of these may be left at the end of a line, apart from what follows them.
constexpr std::u32string_view kOpening = U"（「『【〔〈《〘〖｛［“‘([{";

constexpr bool IsIdeographOrKana(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

/// The vowel signs and tone marks that sit on or follow a Thai consonant.
constexpr bool IsThaiFollower(char32_t c) {
  return c == 0x0E30 || (c >= 0x0E31 && c <= 0x0E3A) || (c >= 0x0E45 && c <= 0x0E4E);
}
constexpr bool IsThaiLeadingVowel(char32_t c) { return c >= 0x0E40 && c <= 0x0E44; }
constexpr bool IsThai(char32_t c) { return c >= 0x0E01 && c <= 0x0E5B; }

constexpr CharacterClass ClassifyAny(char32_t c) {
  if (c == ' ') return CharacterClass::Space;
  // The lists come before the ranges, because marks such as "ー" also lie in the kana range and
  // would otherwise pass as ideographs.
  if (kClosing.find(c) != std::u32string_view::npos) return CharacterClass::Closing;
  if (kOpening.find(c) != std::u32string_view::npos) return CharacterClass::Opening;
  if (IsIdeographOrKana(c)) return CharacterClass::Ideograph;
  if (IsThaiFollower(c)) return CharacterClass::ThaiFollower;
  if (IsThaiLeadingVowel(c)) return CharacterClass::ThaiLeadingVowel;
  if (IsThai(c)) return CharacterClass::Thai;
  return CharacterClass::Other;
}

// Most text is Latin, whose letters would each be looked for in the lists of punctuation above.
constexpr std::array<CharacterClass, 0x80> kAsciiClasses = [] {
  std::array<CharacterClass, 0x80> classes{};
  for (char32_t c = 0; c < classes.size(); ++c) classes[c] = ClassifyAny(c);
  return classes;
}();

CharacterClass Classify(char32_t c) { return c < kAsciiClasses.size() ? kAsciiClasses[c] : ClassifyAny(c); }

}  // namespace

// The first rule that fits decides, so an ideograph keeps the closing mark behind it although it
// allows a break before most other things. Pairs that no rule names stay together, which is why
// Latin words part only after a space.
BreakBefore BreakBetween(CharacterClass before, CharacterClass after) {
  using enum CharacterClass;
  if (after == Space || after == Closing || after == ThaiFollower || before == Opening) return BreakBefore::Never;
  if (before == Space) return BreakBefore::Allowed;
  // Chinese and Japanese break between any two of their characters, and before a word or number that follows one,
  // but never between a number or word and the character after it: "12枚" stays whole.
  if (before == Ideograph || (before == Closing && after == Ideograph)) return BreakBefore::Allowed;
  if (after == Opening && before == Closing) return BreakBefore::Allowed;
  // Thai writes words without spaces; with no dictionary to find them, a line that has no other place to break
  // may break between two syllable clusters.
  if ((after == Thai || after == ThaiLeadingVowel) && (before == Thai || before == ThaiFollower)) {
    return BreakBefore::IfNeeded;
  }
  return BreakBefore::Never;
}

// Offsets count bytes through all runs as if they were joined, line breaks included.
Paragraph::Paragraph(std::span<const TextRun> runs, const TextStyle& style) : m_style(style) {
  size_t runOffset = 0;
  for (const TextRun& run : runs) {
    const std::string_view text = run.text;
    for (size_t begin = 0; begin < text.size();) {
      const size_t end = std::min(text.find('\n', begin), text.size());
      AppendLine(text.substr(begin, end - begin), runOffset + begin, run);
      if (end < text.size()) {
        // The break carries the size of its run, which gives an otherwise empty line its height.
        m_cells.push_back({.kind = Kind::LineBreak, .offset = runOffset + end, .size = run.size.value_or(style.size)});
      }
      begin = end + 1;
    }
    runOffset += text.size();
  }
}

void Paragraph::AppendLine(std::string_view line, size_t offset, const TextRun& run) {
  // Clusters in the shaped result are byte offsets into `line`, starting from zero on each call.
  // That is why the cluster comparison below must not reach cells before `lineStart`.
  const auto shaped = ShapeText(line, m_style.font);
  const size_t lineStart = m_cells.size();
  m_cells.reserve(lineStart + shaped->glyphs.size());
  for (const ShapedGlyph& glyph : shaped->glyphs) {
    const std::string_view rest = line.substr(std::min<size_t>(glyph.cluster, line.size()));
    const CharacterClass character = Classify(FirstCodePoint(rest));
    // The marks that the shaper gave to a letter's cluster stay with it.
    const bool sameCluster = m_cells.size() > lineStart && m_cells.back().glyph.cluster == glyph.cluster;
    // The previous cell may belong to an earlier run, so a change of colour inside a word opens no
    // place to break.
    const BreakBefore mayBreak = m_cells.empty() || m_cells.back().kind == Kind::LineBreak || sameCluster
                                     ? BreakBefore::Never
                                     : BreakBetween(m_cells.back().character, character);
    m_cells.push_back({.kind = character == CharacterClass::Space ? Kind::Space : Kind::Glyph,
                       .mayBreakBefore = mayBreak != BreakBefore::Never,
                       .breakOnlyIfNeeded = mayBreak == BreakBefore::IfNeeded,
                       .character = character,
                       .glyph = glyph,
                       .offset = offset + glyph.cluster,
                       .size = run.size.value_or(m_style.size),
                       .color = run.color});
  }
}

// Takes as many cells as fit and returns where the next line begins. If "ab cd" has cells of width
// 2 and the room is 9, "d" brings the pen to 10 and the line ends at the last break, before "c".
size_t Paragraph::LineEnd(size_t begin, float width) const {
  size_t lastBreak = begin;
  size_t lastNeededBreak = begin;
  float pen = 0;
  for (size_t i = begin; i < m_cells.size(); ++i) {
    const Cell& cell = m_cells[i];
    // The break belongs to the line it ends.
    if (cell.kind == Kind::LineBreak) return i + 1;
    pen += cell.width();
    // Spaces widen the line but never end it, so they may hang over the edge. The first cell is
    // always taken, however wide, or BreakLines would make no progress.
    if (cell.kind == Kind::Space || i == begin) continue;
    if (cell.mayBreakBefore) (cell.breakOnlyIfNeeded ? lastNeededBreak : lastBreak) = i;
    if (pen > width + kFitSlack) {
      if (lastBreak > begin) return lastBreak;
      // With no ordinary break, a Thai one serves, and failing that the word is split before the
      // cell that went too far.
      return lastNeededBreak > begin ? lastNeededBreak : i;
    }
  }
  return m_cells.size();
}

// Trailing spaces do not count, so they neither shift aligned text nor make a line too wide;
// spaces before a glyph do.
float Paragraph::InkedWidth(std::span<const Cell> cells) {
  float pen = 0;
  float width = 0;
  for (const Cell& cell : cells) {
    pen += cell.width();
    if (cell.kind == Kind::Glyph) width = pen;
  }
  return width;
}

Paragraph::Span Paragraph::MakeSpan(size_t begin, size_t end) const {
  const auto cells = std::span(m_cells).subspan(begin, end - begin);
  // The largest size in a line sets its height, and an empty paragraph uses that of the style.
  const float fontSize = cells.empty() ? m_style.size : std::ranges::max(cells, {}, &Cell::size).size;
  return {begin, end, InkedWidth(cells), fontSize};
}

std::vector<Paragraph::Span> Paragraph::BreakLines(float width) const {
  // With an endless width, only the line breaks in the text end a line.
  if (m_style.overflow != TextOverflow::Wrap) width = std::numeric_limits<float>::infinity();
  std::vector<Span> lines;
  size_t begin = 0;
  // The body runs before the test, so even an empty paragraph has one line, which Fits and Set can
  // rely on.
  do {
    lines.push_back(MakeSpan(begin, LineEnd(begin, width)));
    begin = lines.back().end;
  } while (begin < m_cells.size());
  return lines;
}

float Paragraph::LineHeight(const Span& line) const { return line.fontSize * kFontLineHeight * m_style.lineSpacing; }

Vec2 Paragraph::Extent(std::span<const Span> lines) const {
  Vec2 extent(0);
  for (const Span& line : lines) extent = {std::max(extent.x, line.width), extent.y + LineHeight(line)};
  return extent;
}

Vec2 Paragraph::Measure(float width) const { return Extent(BreakLines(width)); }

bool Paragraph::Fits(Vec2 room) const {
  const std::vector<Span> lines = BreakLines(room.x);
  // A line that starts where no break is allowed, and not after a line break, shows that a word
  // was split. Thai breaks between clusters are allowed ones and pass.
  const auto splitsWord = [this](const Span& line) {
    return line.begin > 0 && !m_cells[line.begin].mayBreakBefore && m_cells[line.begin - 1].kind != Kind::LineBreak;
  };
  if (std::ranges::any_of(lines, splitsWord)) return false;

  // A single line may give up the space above and below its letters.
  const Vec2 extent = Extent(lines);
  const float height = lines.size() == 1 ? lines.front().fontSize : extent.y;
  return extent.x <= room.x + kFitSlack && height <= room.y + kFitSlack;
}

// Tries ever smaller scales against a room enlarged to match: at 0.8, a width of 100 offers 125.
// With a minimum of 0.9 it tries 1, 0.96 and 0.92, then returns 0.9 without testing it, leaving
// Set to cut what is still too much.
float Paragraph::ScaleToFit(Vec2 room) const {
  if (m_style.overflow == TextOverflow::Spill) return 1;
  for (float scale = 1; scale > m_style.minScale; scale -= kShrinkStep) {
    if (Fits(room / scale)) return scale;
  }
  // The lower bound keeps the result above zero, since Set divides by it.
  return std::clamp(m_style.minScale, kShrinkStep, 1.0f);
}

std::vector<Paragraph::Cell> Paragraph::CutShort(const Span& line, float width) const {
  std::vector<Cell> cells;
  Cell ellipsis{.glyph = ShapeText(kEllipsis, m_style.font)->glyphs.at(0), .size = line.fontSize};
  // The ellipsis is paid for first: with a width of 10 and every cell 3 wide, it leaves room for
  // two cells.
  float pen = ellipsis.width();
  for (size_t i = line.begin; i < line.end; ++i) {
    // Ends up as the offset of the first cell left out, or of the last one if all were kept.
    ellipsis.offset = m_cells[i].offset;
    pen += m_cells[i].width();
    if (pen > width || m_cells[i].kind == Kind::LineBreak) break;
    cells.push_back(m_cells[i]);
  }
  cells.push_back(ellipsis);
  return cells;
}

void Paragraph::SetLine(std::span<const Cell> cells, Vec2 pen, Color color, TextLayout& layout) const {
  for (const Cell& cell : cells) {
    const float size = cell.size * layout.scale;
    const float width = cell.width() * layout.scale;
    // Spaces and line breaks get a character too, though no glyph, so that a caret can be placed
    // beside them.
    layout.characters.push_back({.x = pen.x, .width = width, .offset = cell.offset});
    if (cell.kind == Kind::Glyph) {
      layout.glyphs.push_back({.id = cell.glyph.id,
                               .position = pen + Vec2(cell.glyph.offsetX, cell.glyph.offsetY) * size,
                               .size = size,
                               .color = cell.color ? cell.color->WithAlpha(cell.color->a * color.a) : color});
    }
    pen.x += width;
  }
}

TextLayout Paragraph::Set(const Rect& rect, Color color) const {
  TextLayout layout{.scale = ScaleToFit(rect.size())};
  const Vec2 room = rect.size() / layout.scale;
  const bool mayCut = m_style.overflow != TextOverflow::Spill;

  std::vector<Span> lines = BreakLines(room.x);
  float height = Extent(lines).y;
  // Lines go from the bottom until the rest fits, but the first stays even if it is too tall.
  while (mayCut && lines.size() > 1 && height > room.y + kFitSlack) {
    height -= LineHeight(lines.back());
    lines.pop_back();
  }

  // The spare height is split by the alignment: at 1 the text starts at the top edge, at 0 all of
  // it lies above the text.
  float top = rect.max().y - (room.y - height) * (1 - m_style.align.y) * layout.scale;
  for (const Span& line : lines) {
    // Cells remaining after the last kept line mean that lines were dropped, so it gets an
    // ellipsis even if it fits itself.
    const bool endsEarly = &line == &lines.back() && line.end < m_cells.size();
    const bool cut = mayCut && (endsEarly || line.width > room.x + kFitSlack);
    const std::vector<Cell> shortened = cut ? CutShort(line, room.x) : std::vector<Cell>();
    // This only views the cells, so `shortened` has to live until SetLine is done.
    const auto cells = cut ? std::span(shortened) : std::span(m_cells).subspan(line.begin, line.end - line.begin);

    const float lineHeight = LineHeight(line) * layout.scale;
    const Vec2 pen(rect.x + (room.x - InkedWidth(cells)) * m_style.align.x * layout.scale,
                   top - (lineHeight + line.fontSize * kFontCapHeight * layout.scale) / 2);
    // Must come before SetLine, while the count of characters is still the index of this line's
    // first.
    layout.lines.push_back({top, lineHeight, static_cast<int>(layout.characters.size())});
    SetLine(cells, pen, color, layout);
    layout.truncated |= cut;
    top -= lineHeight;
  }
  return layout;
}

}  // namespace orvane::inline engine::ui
