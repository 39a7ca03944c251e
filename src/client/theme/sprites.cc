/*
 * Finds sprites by atlas and name in a built-in picture table and paints them from emoji or die
 * faces. SpriteAt splits a path for SpriteOf, which logs what is missing; SpriteOf asks
 * FindSprite, which owns the one shelf of the process. The shelf paints a picture when it is first
 * asked for and keeps the result.
 */
#include "client/theme/sprites.h"

#include <charconv>

#include "client/assets/client_tables.h"
#include "client/theme/style.h"
#include "core/log.h"
#include "core/text.h"
#include "engine/assets/resources.h"
#include "tables/picture_table.h"

namespace orvane::inline client {
namespace {

constexpr std::string_view kImageFolder = "Images/";

Sprite PaintPicture(const tables::Picture& picture) {
  const std::optional<Color> tint = ParseTint(picture.tint);
  // The emoji font has no faces of a die, so those characters are drawn.
  const std::u32string glyphs = ToUtf32(picture.emoji);
  // The six faces are consecutive code points: '⚂' is 2 past '⚀', which makes 3 pips.
  if (glyphs.size() == 1 && glyphs[0] >= U'⚀' && glyphs[0] <= U'⚅') {
    const int pips = static_cast<int>(glyphs[0] - U'⚀') + 1;
    return tint ? Sprite::DieFace(pips, *tint, kWhite) : Sprite::DieFace(pips, kWhite, theme::kInkColor);
  }
  const Sprite emoji = Sprite::Emoji(picture.emoji);
  return tint ? emoji.Recolored(*tint) : emoji;
}

/// The built-in pictures. They never change, so every App of the process shares them.
class PictureShelf {
 public:
  PictureShelf() {
    const std::optional<std::string> bytes = ReadResource(fmt::format("Tables/{}", tables::PictureTable::kAssetName));
    if (!bytes) throw std::runtime_error("The picture table is missing");
    tables::LoadableTable& table = m_table;
    table.LoadTable(*bytes);
    table.Initialize();
  }

  Sprite Find(std::string_view atlas, std::string_view name) {
    const tables::Picture* picture = m_table.FindPicture(atlas, name);
    if (!picture) return {};
    // The rows' addresses serve as keys, so the table must not be loaded again once sprites are
    // stored.
    const auto [entry, isNew] = m_sprites.try_emplace(picture);
    if (isNew) entry->second = PaintPicture(*picture);
    return entry->second;
  }

 private:
  tables::PictureTable m_table;
  std::unordered_map<const tables::Picture*, Sprite> m_sprites;
};

}  // namespace

// Nothing for a text without "#", which PaintPicture takes as no tint.
std::optional<Color> ParseTint(std::string_view text) {
  uint32_t rgb = 0;
  if (!text.starts_with('#') || std::from_chars(&text[1], text.data() + text.size(), rgb, 16).ec != std::errc())
    return {};
  return Color::Hex(rgb);
}

Sprite FindSprite(std::string_view atlas, std::string_view name) {
  // Built on the first call. If the constructor throws, the next call tries again.
  static PictureShelf shelf;
  return shelf.Find(atlas, name);
}

Sprite SpriteOf(std::string_view atlas, std::string_view name) {
  if (name.empty()) return {};
  Sprite sprite = FindSprite(atlas, name);
  if (!sprite) LogMissing("sprite", fmt::format("{}/{}", atlas, name));
  return sprite;
}

// The last slash divides atlas from name: "Images/UI/Icons/Gold" gives "UI/Icons" and "Gold". The
// folder prefix is optional, and a path without a slash has an empty atlas.
Sprite SpriteAt(std::string_view path) {
  if (path.starts_with(kImageFolder)) path.remove_prefix(kImageFolder.size());
  const size_t slash = path.rfind('/');
  return slash == path.npos ? SpriteOf({}, path) : SpriteOf(path.substr(0, slash), path.substr(slash + 1));
}

Color ColorOf(tables::ColorEnum name) { return ToColor(Tables().colorTable().GetColorFromTable(name)); }

}  // namespace orvane::inline client
