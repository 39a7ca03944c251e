#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/sprite.h"
#include "engine/scene/geometry.h"

namespace orvane::inline engine {

class Batcher;
class Polygon;
enum class Pass : uint8_t;
struct BatchState;
struct Fade;

/// A blurred copy of a box behind it: a drop shadow, or with a bright colour and no offset a glow.
struct BoxShadow {
  Color color{0, 0, 0, 0};
  float blur = 0;
  Vec2 offset{0};
};

/// The look of a rounded rectangle.
struct BoxStyle {
  Color fill{1, 1, 1, 1};
  /// With it the fill runs from `fill` at the top to this at the bottom.
  std::optional<Color> fillBottom;
  /// Clamped to half the shorter side, so a large one gives a pill or a disc.
  float radius = 0;
  /// For the two lower corners, where they differ from the upper ones.
  std::optional<float> radiusBottom;
  /// The border lies inside the rectangle.
  float borderWidth = 0;
  Color border{0, 0, 0, 0};
  BoxShadow shadow;
  BoxShadow glow;
};

/// The side from which a partly filled box or sprite grows. The radial ones start at the top.
enum class FillMode : uint8_t { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

/// What can be done to anything that is drawn.
struct Paint {
  /// Multiplies every colour, alpha included.
  Color tint{1, 1, 1, 1};
  /// 1 takes all the colour out, before the tint.
  float grey = 0;
  /// Mixed over the result by its own alpha.
  Color overlay{1, 1, 1, 0};
  /// 0 is whole and 1 is gone. Sprites burn away; boxes and text fade.
  float dissolve = 0;
  /// The part that is shown, for boxes and sprites.
  float fillAmount = 1;
  FillMode fillMode = FillMode::Left;
  /// Adds light to what is behind instead of covering it.
  bool additive = false;
  /// The alpha of the groups above. It multiplies every colour last, once all else has made it, so that where nothing
  /// else changes, a change of it alone scales what was drawn by one factor.
  float fade = 1;

  bool operator==(const Paint&) const = default;
};

/// A glyph with its origin on the baseline. Colour emoji take only the alpha of `color`.
struct PlacedGlyph {
  GlyphId id;
  Vec2 position{0};
  float size = 0;
  Color color{1, 1, 1, 1};
};

/// What lies behind a run of glyphs to set it off.
struct TextEffects {
  float outlineWidth = 0;
  Color outline{0, 0, 0, 1};
  Color shadow{0, 0, 0, 0};
  Vec2 shadowOffset{0, -1};
};

/// What a text found of its glyphs in the texture pages when it was last drawn. Drawn again with the same glyphs at the
/// same sizes and places across a pixel, it looks none of them up, until a page is dropped.
class KeptGlyphs {
 public:
  KeptGlyphs();
  KeptGlyphs(const KeptGlyphs& other);
  KeptGlyphs& operator=(const KeptGlyphs& other);
  ~KeptGlyphs();

 private:
  friend class DrawList;
  struct Kept;
  std::vector<Kept> m_kept;
};

/// Draws flat things, each over the ones before it, with +y up. Edges are smooth and text is sharp
/// under any transform.
class DrawList {
 public:
  /// `toClip` takes what the transforms give (screen pixels, or the world) to clip space.
  DrawList(Batcher& batcher, const Mat4& toClip, bool depthTest);

  /// Puts edges and baselines on whole pixels where the transform allows. Things that glide would shiver with it.
  bool snapToPixels = true;
  /// For what grows or shrinks from one frame to the next: its sprites and glyphs are made at a few coarse sizes, which
  /// all that change size share, rather than anew at every size that it passes.
  bool resizing = false;

  const Mat4& toClip() const { return m_toClip; }
  /// Where the coordinates of the following calls lie. It replaces the previous transform.
  void SetTransform(const Mat4& transform);
  const Mat4& transform() const { return m_transform; }
  /// Pixels of the target to a unit of the transform, at its origin.
  float pixelsPerUnit() const { return m_pixelsPerUnit; }

  /// Limits drawing to `rect`, as placed by the current transform, within the clips before it.
  void PushClip(const Rect& rect);
  void PopClip();
  bool clipping() const { return !m_clipLines.empty(); }
  /// The clips as lines in clip space: two lists with the same ones clip alike.
  std::span<const Vec3> clipLines() const { return m_clipLines; }
  /// Whether the clips would leave nothing of `rect`, grown by so many pixels, if it were placed by `transform`.
  bool ClipsAway(const Rect& rect, const Mat4& transform, float pixels) const;

  void DrawBox(const Rect& placed, const BoxStyle& style, const Paint& paint = {});
  /// Stretches the sprite over `rect`.
  void DrawSprite(const Rect& rect, const Sprite& sprite, const Paint& paint = {});
  /// A text that is drawn in many frames passes what it keeps between them.
  void DrawGlyphs(std::span<const PlacedGlyph> glyphs, const TextEffects& effects = {}, const Paint& paint = {},
                  KeptGlyphs* kept = nullptr);

 private:
  struct BoxShape;
  struct GlyphRun;
  /// Where the axes and the origin of a transform lie in pixels of the target.
  struct PixelGrid {
    Vec2 right{0};
    Vec2 up{0};
    Vec2 origin{0};
  };

  PixelGrid PixelGridOf(const Mat4& localToClip) const;
  void UpdatePixelGrid();
  Vec2 Snapped(Vec2 point) const;
  void DrawBoxShadow(const Rect& rect, const BoxStyle& style, const BoxShadow& shadow, const Paint& paint);
  // `hidden` is a part that something opaque is about to cover.
  void DrawShape(const BoxShape& shape, const Paint& paint, const Rect& hidden);
  void DrawGlyph(const PlacedGlyph& glyph, float outlineWidth, const Paint& paint, KeptGlyphs::Kept* kept,
                 GlyphRun& run);
  template <class MakeVertex>
  void Emit(const Polygon& polygon, const BatchState& state, const Fade& fade, const MakeVertex& makeVertex);

  Batcher& m_batcher;
  Mat4 m_toClip;
  Pass m_pass;
  Mat4 m_transform{1};
  Mat4 m_localToClip;
  // Pixels to a local unit, and where the local origin lies in pixels.
  float m_pixelsPerUnit = 1;
  Vec2 m_originInPixels{0};
  // Neither turned nor stretched, so edges and baselines can be put on whole pixels.
  bool m_upright = false;
  // What `snapToPixels` was when the grid was last worked out.
  bool m_gridSnapped = true;
  // Four for each clip: lines in clip space, as factors of x, y and w that are positive inside.
  std::vector<Vec3> m_clipLines;
};

}  // namespace orvane::inline engine
