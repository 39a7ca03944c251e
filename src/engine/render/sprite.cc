#include "engine/render/sprite.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <unordered_map>

#include "core/recently_used.h"
#include "engine/render/font_library.h"
#include "engine/render/painter.h"

namespace orvane::inline engine {
namespace {

constexpr Vec2 kShapeSheet{64, 64};
constexpr Vec2 kShapeCenter{32, 32};
constexpr float kEmojiSide = 128;
constexpr int kMaxEmojiHeight = 384;
// About 100 kB each, with the smaller copies.
constexpr size_t kKeptEmojiArt = 32;
// No copy of an emoji's picture is made smaller than this.
constexpr int kLeastEmojiCopy = 16;

// The font pads its square pictures on the left and on the right.
Bitmap MiddleSquare(const Bitmap& wide) {
  if (wide.width <= wide.height) return wide;
  Bitmap square(wide.height, wide.height);
  for (int y = 0; y < square.height; ++y) {
    std::copy_n(&wide.At((wide.width - square.width) / 2, y), square.width, &square.At(0, y));
  }
  return square;
}

// Taking an emoji's picture out of the font costs about as much as resampling it, and a resampling costs about as
// much as the pixels that it reads. A board shows the same few emoji at many sizes, so the pictures of those drawn
// last are kept, each with copies halved again and again, and a size is made from the smallest copy that is at least
// as large. Pictures are made on two threads, so the copies are shared: they outlive their place in the list.
using EmojiCopies = std::shared_ptr<const std::vector<Bitmap>>;

EmojiCopies EmojiArt(GlyphId glyph) {
  static std::mutex lock;
  static RecentlyUsed<uint16_t, EmojiCopies> kept(kKeptEmojiArt);
  const std::scoped_lock held(lock);
  if (const EmojiCopies* copies = kept.Find(glyph.index)) return *copies;
  std::vector<Bitmap> made{MiddleSquare(FontLibrary::Instance().RasterizeEmoji(glyph))};
  while (made.back().height / 2 >= kLeastEmojiCopy) made.push_back(made.back().Halved());
  return kept.Keep(glyph.index, std::make_shared<const std::vector<Bitmap>>(std::move(made)));
}

const Bitmap& SmallestCopyOf(const std::vector<Bitmap>& copies, int height) {
  const auto smallest =
      std::ranges::find_if(copies.rbegin(), copies.rend(), [&](const Bitmap& copy) { return copy.height >= height; });
  return smallest == copies.rend() ? copies.front() : *smallest;
}

// The pips of each face on a grid of three by three, a bit for each place.
constexpr std::array<unsigned, 10> kPipPlaces{0,
                                              0b000'010'000,
                                              0b100'000'001,
                                              0b100'010'001,
                                              0b101'000'101,
                                              0b101'010'101,
                                              0b101'101'101,
                                              0b101'111'101,
                                              0b111'101'111,
                                              0b111'111'111};

void PaintDieFace(Painter& painter, int pips, Color face, Color pip) {
  painter.Box({1, 1, 62, 62}, 14, face.Shaded(0.78f));
  painter.Box({2, 4.5f, 60, 57.5f}, 13, face);
  for (int place = 0; place < 9; ++place) {
    if ((kPipPlaces[pips] >> place & 1) == 0) continue;
    painter.Disc(Vec2(17, 18) + Vec2(place % 3, place / 3) * 15.0f, pips == 1 ? 8.5f : 5.6f, pip);
  }
}

void Recolor(Bitmap& bitmap, Color color) {
  // Lifted, because most art is darker than the colour that it is meant to take.
  constexpr float kFloor = 0.25f;
  for (Bitmap::Pixel& pixel : bitmap.pixels) {
    const float luminance = 0.3f * pixel.r + 0.59f * pixel.g + 0.11f * pixel.b;
    const float level = std::min<float>(luminance + kFloor * pixel.a, pixel.a);
    pixel = {static_cast<uint8_t>(level * color.r), static_cast<uint8_t>(level * color.g),
             static_cast<uint8_t>(level * color.b), pixel.a};
  }
}

}  // namespace

Sprite::Sprite(Source source) : m_source(std::make_shared<Source>(std::move(source))) {}

Sprite Sprite::Emoji(std::string_view emoji) {
  if (emoji.empty()) return {};
  // The selector asks for the colour form of characters that the main typeface has too.
  const auto shaped = ShapeText(std::string(emoji) + "\uFE0F");
  if (shaped->glyphs.empty() || shaped->glyphs.front().id.face != FontLibrary::Instance().emojiFace()) return {};
  return Emoji(shaped->glyphs.front().id);
}

Sprite Sprite::Emoji(GlyphId glyph) {
  static std::unordered_map<uint16_t, Sprite> known;
  Sprite& sprite = known[glyph.index];
  if (sprite) return sprite;
  const auto rasterize = [glyph](int width, int height) {
    const EmojiCopies copies = EmojiArt(glyph);
    const Bitmap& art = SmallestCopyOf(*copies, height);
    return height > art.height && !art.empty() ? art.EnlargedCrisply(width, height) : art.Resized(width, height);
  };
  return sprite = Sprite({Vec2(kEmojiSide), rasterize, kMaxEmojiHeight});
}

Sprite Sprite::FromBitmap(Bitmap bitmap) {
  if (bitmap.empty()) return {};
  const glm::ivec2 size(bitmap.width, bitmap.height);
  return Sprite(
      {size, [art = std::move(bitmap)](int width, int height) { return art.Resized(width, height); }, size.y});
}

Sprite Sprite::Drawn(Vec2 size, std::function<void(Painter&)> paint) {
  return Sprite({size, [size, paint = std::move(paint)](int width, int height) {
                   Bitmap bitmap(width, height);
                   Painter painter(bitmap, size);
                   paint(painter);
                   return bitmap;
                 }});
}

Sprite Sprite::RenderTexture(Vec2 size) { return Sprite(Source{.size = glm::max(glm::floor(size), 1.0f)}); }

Sprite Sprite::Recolored(Color color) const {
  if (!m_source || !m_source->rasterize) return *this;
  const auto rasterize = [original = m_source, color](int width, int height) {
    Bitmap bitmap = original->rasterize(width, height);
    Recolor(bitmap, color);
    return bitmap;
  };
  return Sprite({m_source->size, rasterize, m_source->maxHeight});
}

Sprite Sprite::Square() {
  static const Sprite sprite = [] {
    Bitmap white(1, 1);
    white.At(0, 0) = {255, 255, 255, 255};
    return FromBitmap(std::move(white));
  }();
  return sprite;
}

Sprite Sprite::Disc() {
  static const Sprite sprite = Drawn(kShapeSheet, [](Painter& p) { p.Disc(kShapeCenter, 31, kWhite); });
  return sprite;
}

Sprite Sprite::Ring() {
  static const Sprite sprite = Drawn(kShapeSheet, [](Painter& p) { p.Ring(kShapeCenter, 31, 4, kWhite); });
  return sprite;
}

Sprite Sprite::SoftDot() {
  static const Sprite sprite = Drawn(kShapeSheet, [](Painter& p) { p.SoftDisc(kShapeCenter, 31, kWhite); });
  return sprite;
}

Sprite Sprite::Sparkle() {
  static const Sprite sprite = Drawn(kShapeSheet, [](Painter& p) {
    p.SoftDisc(kShapeCenter, 22, kWhite.WithAlpha(0.5f));
    p.Shape({{32, 1}, {38, 26}, {63, 32}, {38, 38}, {32, 63}, {26, 38}, {1, 32}, {26, 26}}, kWhite);
  });
  return sprite;
}

Sprite Sprite::DieFace(int pips, Color face, Color pip) {
  using Channels = std::array<float, 8>;
  static std::map<std::pair<int, Channels>, Sprite> known;
  pips = std::clamp(pips, 0, static_cast<int>(kPipPlaces.size()) - 1);
  Sprite& sprite = known[{pips, {face.r, face.g, face.b, face.a, pip.r, pip.g, pip.b, pip.a}}];
  if (!sprite) sprite = Drawn(kShapeSheet, [=](Painter& p) { PaintDieFace(p, pips, face, pip); });
  return sprite;
}

}  // namespace orvane::inline engine
