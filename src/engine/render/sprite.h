#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/color.h"
#include "engine/scene/geometry.h"

namespace orvane::inline engine {

struct Bitmap;
struct GlyphId;
class Painter;

/// A picture. It is a cheap value: pixels are made only when it is drawn, at the size it is drawn.
/// The default one is empty and draws nothing. Copies of a sprite compare equal.
class Sprite {
 public:
  /// What the copies of a sprite share.
  struct Source {
    Vec2 size{0};
    /// Makes the pixels at a given width and height. Unset for a render texture. It may be called on a thread of its
    /// own, even while another call runs, so it touches nothing but what it holds.
    std::function<Bitmap(int, int)> rasterize;
    /// More rows of pixels than this would show nothing more.
    int maxHeight = 512;
  };

  Sprite() = default;

  /// A glyph of the colour emoji font: Sprite::Emoji("🐺"). Equal texts give equal sprites,
  /// and a text that is no emoji gives an empty one.
  static Sprite Emoji(std::string_view emoji);
  static Sprite Emoji(GlyphId glyph);
  static Sprite FromBitmap(Bitmap bitmap);
  /// Shapes painted on a sheet of `size` units. Keep the result: each call makes a new picture. Painting may happen on
  /// another thread, so `paint` reads nothing that the game changes.
  ///   Sprite::Drawn({64, 64}, [](Painter& p) { p.Disc({32, 32}, 30, red); });
  static Sprite Drawn(Vec2 size, std::function<void(Painter&)> paint);
  /// A picture that a camera draws into (Camera::target), `size` in pixels.
  static Sprite RenderTexture(Vec2 size);

  /// White shapes, meant to be tinted.
  static Sprite Square();
  static Sprite Disc();
  static Sprite Ring();
  static Sprite SoftDot();
  static Sprite Sparkle();
  /// The face of a die with 0 to 9 pips.
  static Sprite DieFace(int pips, Color face, Color pip);

  /// The same shapes and shading in shades of one colour. Keep the result: each call makes a new picture.
  Sprite Recolored(Color color) const;

  explicit operator bool() const { return m_source != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// Its natural size; zero when empty.
  Vec2 size() const { return m_source ? m_source->size : Vec2(0); }
  /// Width over height; 1 when empty.
  float aspect() const { return m_source ? m_source->size.x / m_source->size.y : 1; }
  const std::shared_ptr<const Source>& source() const { return m_source; }

 private:
  explicit Sprite(Source source);

  std::shared_ptr<const Source> m_source;
};

}  // namespace orvane::inline engine
