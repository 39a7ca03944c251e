/*
 * Turns a line of UTF-8 into glyphs measured in ems. The text is first cut into stretches that one
 * face shows; HarfBuzz then shapes each stretch, and its glyphs go behind those already there.
 * Finished texts are shared as constants and remembered by style and text. Setting the language
 * empties that memory, since it can change which faces are chosen.
 */
#include "engine/render/font.h"

#include <hb.h>

#include <string>

#include "core/recently_used.h"
#include "engine/render/font_library.h"

namespace orvane::inline engine {
namespace {

using FaceId = FontLibrary::FaceId;
using ShapingBuffer = std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)>;

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kFirstSkinTone = 0x1F3FB;
constexpr char32_t kLastSkinTone = 0x1F3FF;
constexpr char32_t kFirstPictograph = 0x1F000;

// A stretch of the text, in bytes, that one face shows.
struct FaceRun {
  FaceId face;
  uint32_t begin;
  uint32_t end;
};

// The buffer gets the whole text and a range within it, so that HarfBuzz sees the neighbours of a
// stretch, as joined scripts need, and counts clusters in bytes from the start of the text.
ShapingBuffer MakeBuffer(std::string_view text, uint32_t begin, size_t end) {
  ShapingBuffer buffer(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), begin, static_cast<int>(end - begin));
  return buffer;
}

hb_unicode_general_category_t CategoryOf(char32_t character) {
  return hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
}

// Whether the character only changes the one before it.
bool IsModifier(char32_t character) {
  // Variation selectors are non-spacing marks and the joiner is a format character. Skin tones are
  // neither, hence their own range.
  const auto category = CategoryOf(character);
  return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
         category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT ||
         (character >= kFirstSkinTone && character <= kLastSkinTone);
}

FaceId ChooseFace(char32_t character, char32_t next, FontStyle style) {
  FontLibrary& fonts = FontLibrary::Instance();
  const FaceId main = fonts.MainFace(style);
  const bool inMain = fonts.Has(main, character);
  // U+2764 before U+FE0F goes to an emoji face that has it, even if the main face has it too;
  // without the selector it stays in the main one.
  const bool wantsColor = !inMain || next == kEmojiSelector || character >= kFirstPictograph;
  const auto emoji = fonts.emojiFace();
  if (wantsColor && emoji && fonts.Has(*emoji, character)) return *emoji;
  return inMain ? main : fonts.FallbackFace(character, style).value_or(main);
}

bool ContinuesRun(const FaceRun& run, char32_t previous, char32_t character) {
  // A mark finds its base, and joined emoji become one, only when shaped together, so these stay
  // in the run even if its face lacks them.
  if (IsModifier(character) || previous == kJoiner) return true;
  // Words of a right-to-left script come out in their order only if the spaces stay with them.
  const FontLibrary& fonts = FontLibrary::Instance();
  return character == ' ' && run.face != fonts.emojiFace() && fonts.Has(run.face, character);
}

std::vector<FaceRun> SplitByFace(std::string_view text, FontStyle style) {
  const ShapingBuffer decoded = MakeBuffer(text, 0, text.size());
  unsigned count = 0;
  const hb_glyph_info_t* characters = hb_buffer_get_glyph_infos(decoded.get(), &count);

  std::vector<FaceRun> runs;
  for (unsigned i = 0; i < count; ++i) {
    const char32_t character = characters[i].codepoint;
    if (CategoryOf(character) == HB_UNICODE_GENERAL_CATEGORY_CONTROL) continue;
    const bool last = i + 1 == count;
    const uint32_t begin = characters[i].cluster;
    const uint32_t end = last ? static_cast<uint32_t>(text.size()) : characters[i + 1].cluster;
    // In "a\tb" the tab is skipped: `b` begins at byte 2 but the last run ends at 1, so a new run
    // starts even in the same face. Adjoining also guarantees that there is a character `i - 1`.
    const bool adjoins = !runs.empty() && runs.back().end == begin;
    const FaceId face = adjoins && ContinuesRun(runs.back(), characters[i - 1].codepoint, character)
                            ? runs.back().face
                            : ChooseFace(character, last ? 0 : characters[i + 1].codepoint, style);
    if (adjoins && runs.back().face == face) {
      runs.back().end = end;
    } else {
      runs.push_back({face, begin, end});
    }
  }
  return runs;
}

void AppendRun(std::string_view text, const FaceRun& run, ShapedText& shaped) {
  const ShapingBuffer buffer = MakeBuffer(text, run.begin, run.end);
  // The direction follows from the script. Right-to-left glyphs come out in visual order, so the
  // pen moves rightwards for them too.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
  hb_shape(FontLibrary::Instance().Shaper(run.face), buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const auto ems = [](int units) { return static_cast<float>(units) / FontLibrary::kUnitsPerEm; };
  for (unsigned i = 0; i < count; ++i) {
    // Once shaped, `codepoint` holds a glyph index of the face and no longer a character.
    shaped.glyphs.push_back({.id = {run.face, static_cast<uint16_t>(glyphs[i].codepoint)},
                             .cluster = glyphs[i].cluster,
                             .advance = ems(places[i].x_advance),
                             .offsetX = ems(places[i].x_offset),
                             .offsetY = ems(places[i].y_offset)});
    shaped.width += shaped.glyphs.back().advance;
  }
}

// Texts that change often, such as counts and timers, bring new keys all the time: the ones shaped least lately give
// way, so that the cache stays the same size however long the game runs.
using ShapedTexts = RecentlyUsed<std::string, std::shared_ptr<const ShapedText>>;

ShapedTexts& Cache() {
  static ShapedTexts cache(kMaxShapedTexts);
  return cache;
}

}  // namespace

std::shared_ptr<const ShapedText> ShapeText(std::string_view text, FontStyle style) {
  // The style takes exactly two bytes, so it cannot run into the text: bold italic "Hi" gives 3,
  // 1, 'H', 'i'.
  std::string key{static_cast<char>(style.weight), static_cast<char>(style.italic)};
  key += text;
  if (const auto* known = Cache().Find(key)) return *known;

  auto shaped = std::make_shared<ShapedText>();
  for (const FaceRun& run : SplitByFace(text, style)) AppendRun(text, run, *shaped);
  Cache().Keep(std::move(key), shaped);
  return shaped;
}

void SetTextLanguage(std::string_view language) {
  FontLibrary::Instance().SetLanguage(language);
  // Texts already handed out live on with their holders, in the old forms.
  Cache().Clear();
}

size_t ShapedTextsKept() { return Cache().size(); }

}  // namespace orvane::inline engine
