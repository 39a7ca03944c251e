/*
 * Finds installed fonts through Fontconfig, opens each one once for HarfBuzz and FreeType, and
 * renders single glyphs to bitmaps. A face id is an index into `m_faces`, which only grows until
 * the library is destroyed, so ids in shaped texts stay valid. The face found for a character and
 * style is remembered until the language changes. Opening and rasterizing hold the FreeType lock,
 * since they share one FreeType library and each face has a single slot for its loaded glyph.
 */
#include "engine/render/font_library.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <array>
#include <stdexcept>
#include <string_view>

#include "core/numbers.h"

namespace orvane::inline engine {
namespace {

constexpr const char* kMainFamily = "Inter";
// For what the main typeface lacks, the families are tried in this order, and then any font that has the character.
constexpr const char* kFallbackFamily = "Noto Sans";
constexpr const char* kThaiFamily = "Noto Sans Thai";
constexpr const char* kEmojiFamily = "Noto Color Emoji";
constexpr char32_t kGrinningFace = 0x1F600;
// Indexed by `FontWeight`, so both must keep the same order.
constexpr std::array kSystemWeights{FC_WEIGHT_REGULAR, FC_WEIGHT_MEDIUM, FC_WEIGHT_SEMIBOLD, FC_WEIGHT_BOLD,
                                    FC_WEIGHT_EXTRABOLD};

using PatternHandle = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Chinese, Japanese and Korean write many ideographs differently; one font family holds each reader's forms.
const char* IdeographFamilyFor(std::string_view language) {
  // Only the start of the tag counts, so "ko-KR" is Korean. Other languages, and none at all, get
  // the Japanese forms.
  if (language.starts_with("ko")) return "Noto Sans CJK KR";
  if (language.starts_with("zh")) return "Noto Sans CJK SC";
  return "Noto Sans CJK JP";
}

// Fontconfig answers with the nearest font even when the family is not installed, so the answer
// has to be checked. A font may bear several family names, and each is compared.
bool HasFamily(FcPattern* pattern, std::string_view family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(std::string(family).c_str())) == 0) return true;
  }
  return false;
}

PatternHandle MakeQuery(const char* family, FontStyle style, char32_t needed, const std::string& language) {
  PatternHandle query(FcPatternCreate(), FcPatternDestroy);
  FcPatternAddString(query.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  if (!language.empty()) FcPatternAddString(query.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
  FcPatternAddInteger(query.get(), FC_WEIGHT, kSystemWeights[static_cast<size_t>(style.weight)]);
  FcPatternAddInteger(query.get(), FC_SLANT, style.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  if (needed != 0) {
    FcCharSet* characters = FcCharSetCreate();
    FcCharSetAddChar(characters, needed);
    FcPatternAddCharSet(query.get(), FC_CHARSET, characters);
    // The pattern keeps its own reference to the set.
    FcCharSetDestroy(characters);
  }
  // Fontconfig expects both substitutions before a match: first the configured rules, then
  // defaults for what is still unset.
  FcConfigSubstitute(nullptr, query.get(), FcMatchPattern);
  FcDefaultSubstitute(query.get());
  return query;
}

// FreeType counts in 64ths of a pixel.
FT_Pos ToSubpixels(float pixels) { return RoundHalfAway(pixels * 64); }

// Replaces the glyph with the outer edge of its stroke, filled: with 2 pixels, a stem 3 wide
// becomes 7 wide. If the stroker fails, the glyph stays as it was.
void GrowOutline(FT_Library library, FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, ToSubpixels(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

Bitmap ToBitmap(const FT_Bitmap& source) {
  const bool colored = source.pixel_mode == FT_PIXEL_MODE_BGRA;
  if (!colored && source.pixel_mode != FT_PIXEL_MODE_GRAY) return {};
  Bitmap bitmap(static_cast<int>(source.width), static_cast<int>(source.rows));
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows may be padded, so each one is found by the pitch and not by the width.
    const uint8_t* in = source.buffer + y * source.pitch;
    for (int x = 0; x < bitmap.width; ++x, in += colored ? 4 : 1) {
      // FreeType's colours are already multiplied by alpha, with blue first. Coverage goes into
      // all four channels, which makes it white in the same form: 128 gives 128, 128, 128, 128.
      bitmap.At(x, y) = colored ? Bitmap::Pixel{in[2], in[1], in[0], in[3]} : Bitmap::Pixel{*in, *in, *in, *in};
    }
  }
  return bitmap;
}

}  // namespace

// One font file, open for both shaping and rasterizing. Both read the one copy of it, which an emoji font makes
// worth having once.
struct FontLibrary::Face {
  // The file goes last because `outlines` reads straight from its memory. When `Open` gives up
  // halfway, some of these are still null, which all three calls accept.
  ~Face() {
    hb_font_destroy(shaper);
    FT_Done_Face(outlines);
    hb_blob_destroy(file);
  }

  std::string path;
  int index = 0;
  hb_blob_t* file = nullptr;
  FT_Face outlines = nullptr;
  hb_font_t* shaper = nullptr;
};

FontLibrary& FontLibrary::Instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  if (FT_Init_FreeType(&m_freeType) != 0) throw std::runtime_error("FreeType did not start");
  const auto emoji = Match(kEmojiFamily, {FontWeight::Regular}, kGrinningFace);
  // `RasterizeEmoji` picks a stored bitmap size, so a font without any is not taken as the emoji
  // face.
  if (emoji && FT_HAS_FIXED_SIZES(m_faces[*emoji]->outlines)) {
    m_emojiFace = emoji;
    m_emoji = m_faces[*emoji].get();
  }
}

FontLibrary::~FontLibrary() {
  // Faces must close while FreeType still runs: ending it frees the faces it has left, and they
  // would then be freed twice.
  m_faces.clear();
  FT_Done_FreeType(m_freeType);
  FcFini();
}

FontLibrary::FaceId FontLibrary::MainFace(FontStyle style) {
  // Character 0 stands for the main typeface itself and asks for no particular character.
  const auto face = FallbackFace(0, style);
  if (!face) throw std::runtime_error("No font is installed");
  return *face;
}

void FontLibrary::SetLanguage(std::string_view language) {
  if (language == m_language) return;
  m_language = language;
  // The faces stay open, so ids given out earlier still hold.
  m_matches.clear();
}

std::optional<FontLibrary::FaceId> FontLibrary::FallbackFace(char32_t character, FontStyle style) {
  // Italic takes bit 0, the weight bits 1 to 3 and the character the rest: 'A' (0x41) in bold
  // italic gives 0x417.
  const uint32_t key = character << 4 | static_cast<uint32_t>(style.weight) << 1 | style.italic;
  if (const auto known = m_matches.find(key); known != m_matches.end()) return known->second;
  if (character == 0) return m_matches[key] = Match(kMainFamily, style, character);
  for (const char* family : {kFallbackFamily, IdeographFamilyFor(m_language), kThaiFamily}) {
    if (const auto face = Match(family, style, character, /*onlyThatFamily=*/true)) return m_matches[key] = face;
  }
  // Now any family will do. A failure is remembered as well, so a character that no font has is
  // not searched for each time.
  return m_matches[key] = Match(kFallbackFamily, style, character);
}

std::optional<FontLibrary::FaceId> FontLibrary::Match(const char* family, FontStyle style, char32_t needed,
                                                      bool onlyThatFamily) {
  FcResult result = FcResultNoMatch;
  const PatternHandle match(FcFontMatch(nullptr, MakeQuery(family, style, needed, m_language).get(), &result),
                            FcPatternDestroy);
  FcChar8* path = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return {};
  if (onlyThatFamily && !HasFamily(match.get(), family)) return {};
  int index = 0;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);

  const auto face = Open(reinterpret_cast<const char*>(path), index);
  // The character in the query is only a wish to Fontconfig, so the opened face has the last word.
  if (face && needed != 0 && !Has(*face, needed)) return {};
  return face;
}

std::optional<FontLibrary::FaceId> FontLibrary::Open(const std::string& path, int index) {
  for (size_t id = 0; id < m_faces.size(); ++id) {
    // One collection file can hold several fonts, so the path alone does not identify a face.
    if (m_faces[id]->path == path && m_faces[id]->index == index) return static_cast<FaceId>(id);
  }
  auto face = std::make_unique<Face>();
  face->path = path;
  face->index = index;
  face->file = hb_blob_create_from_file_or_fail(path.c_str());
  if (!face->file) return {};
  unsigned length = 0;
  const char* bytes = hb_blob_get_data(face->file, &length);
  const std::scoped_lock held(m_freeTypeLock);
  if (FT_New_Memory_Face(m_freeType, reinterpret_cast<const FT_Byte*>(bytes), length, index, &face->outlines) != 0) {
    return {};
  }

  hb_face_t* tables = hb_face_create(face->file, static_cast<unsigned>(index));
  face->shaper = hb_font_create(tables);
  // Makes advances and offsets come out in the same units for every font, whatever its own, so
  // that `AppendRun` gets ems with one division.
  hb_font_set_scale(face->shaper, kUnitsPerEm, kUnitsPerEm);
  hb_face_destroy(tables);

  m_faces.push_back(std::move(face));
  return static_cast<FaceId>(m_faces.size() - 1);
}

bool FontLibrary::Has(FaceId face, char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(Shaper(face), character, &glyph);
}

hb_font_t* FontLibrary::Shaper(FaceId face) const { return m_faces[face]->shaper; }

GlyphBitmap FontLibrary::RasterizeOutline(GlyphId id, float size, float shift, float outline) {
  const std::scoped_lock held(m_freeTypeLock);
  FT_Face face = m_faces[id.face]->outlines;
  // Light hinting snaps heights only, so the shaped advances stay right.
  constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;
  FT_Glyph glyph = nullptr;
  // A width of 0 means the same as the height, and a resolution of 0 means 72 dpi, where a point
  // is a pixel: size 16 is passed as 1024.
  if (FT_Set_Char_Size(face, 0, ToSubpixels(size), 0, 0) != 0 || FT_Load_Glyph(face, id.index, kLoadFlags) != 0 ||
      FT_Get_Glyph(face->glyph, &glyph) != 0) {
    return {};
  }
  if (outline > 0) GrowOutline(m_freeType, glyph, outline);

  GlyphBitmap result;
  FT_Vector origin{ToSubpixels(shift), 0};
  // On success the bitmap replaces the outline in `glyph`; on failure the outline remains. Either
  // way one `FT_Done_Glyph` frees what is there.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/true) == 0) {
    const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
    result = {ToBitmap(rendered->bitmap), rendered->left, rendered->top};
  }
  FT_Done_Glyph(glyph);
  return result;
}

Bitmap FontLibrary::RasterizeEmoji(GlyphId id) {
  if (!m_emoji || id.face != m_emojiFace) return {};
  const std::scoped_lock held(m_freeTypeLock);
  FT_Face face = m_emoji->outlines;
  // Takes the first stored size, whatever size the text has, so the caller has to scale the
  // result.
  if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, id.index, FT_LOAD_COLOR) != 0) return {};
  // The bitmap belongs to the face and the next load overwrites it, so it is copied while the lock
  // is held.
  return ToBitmap(face->glyph->bitmap);
}

}  // namespace orvane::inline engine
