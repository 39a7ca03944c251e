#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/font.h"

struct FT_LibraryRec_;
struct hb_font_t;

namespace orvane::inline engine {

/// The pixels of a glyph. `left` and `top` lead from its origin to their upper left corner, +y up.
struct GlyphBitmap {
  Bitmap bitmap;
  int left = 0;
  int top = 0;
};

/// The installed fonts, found as they are needed and kept for the life of the process.
class FontLibrary {
 public:
  using FaceId = uint16_t;

  static FontLibrary& Instance();
  ~FontLibrary();

  /// Throws when the system has no font at all.
  FaceId MainFace(FontStyle style);
  std::optional<FaceId> emojiFace() const { return m_emojiFace; }
  /// A face that has the character, for those that the main typeface lacks.
  std::optional<FaceId> FallbackFace(char32_t character, FontStyle style);
  /// The language of the texts, as a BCP 47 tag ("ja", "zh-CN"), so that characters that several scripts share take
  /// the forms that its readers know. Empty for none in particular.
  void SetLanguage(std::string_view language);

  bool Has(FaceId face, char32_t character) const;
  /// Scaled to kUnitsPerEm.
  hb_font_t* Shaper(FaceId face) const;
  static constexpr int kUnitsPerEm = 2048;

  /// White, `size` pixels to the em, moved right by `shift` and grown by `outline` pixels. Unlike the rest, it may be
  /// called from any thread, since glyphs are made on a thread of their own.
  GlyphBitmap RasterizeOutline(GlyphId id, float size, float shift, float outline);
  /// In colour, at the one size that the emoji font holds. Nothing for a glyph of another face. It may be called from
  /// any thread.
  Bitmap RasterizeEmoji(GlyphId id);

 private:
  struct Face;

  FontLibrary();
  std::optional<FaceId> Match(const char* family, FontStyle style, char32_t needed, bool onlyThatFamily = false);
  std::optional<FaceId> Open(const std::string& path, int index);

  FT_LibraryRec_* m_freeType = nullptr;
  // Held by every use of FreeType, and while `m_faces` grows. A face is used by one thread at a time, and only the
  // game's thread opens one, so the game's thread reads the list without it.
  std::mutex m_freeTypeLock;
  std::vector<std::unique_ptr<Face>> m_faces;
  std::optional<FaceId> m_emojiFace;
  const Face* m_emoji = nullptr;
  std::string m_language;
  // By style and character; the main face of a style is the match for no character.
  std::unordered_map<uint32_t, std::optional<FaceId>> m_matches;
};

}  // namespace orvane::inline engine
