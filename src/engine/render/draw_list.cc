/*
 * Turns boxes, sprites and glyphs into convex polygons with finished vertices and hands them to a
 * batcher. Drawing works in the units of the current transform: colours are painted, boxes and
 * sprites are cut to their filled part, and `Emit` cuts by the clips and places the corners in
 * clip space. The transform must be set first, since snapping, edge widths, bitmap sizes and new
 * clips are worked out from it. Fades travel beside the colours and are not mixed into them.
 */
#include "engine/render/draw_list.h"

#include "engine/render/batcher.h"
#include "engine/render/font_library.h"
#include "engine/render/polygon.h"

namespace orvane::inline engine {
namespace {

// `PushClip` adds this many lines even for an empty rectangle, so that `PopClip` can take off the
// last clip without knowing what it was.
constexpr size_t kLinesPerClip = 4;
constexpr float kEdgeSoftness = 1.1f;
constexpr float kPixelTolerance = 0.001f;
// In square pixels. From here on it pays to draw the middle of a box with the cheapest program.
constexpr float kLargeBoxArea = 200 * 200;
// Where a colour emoji lies beside its origin, in ems.
constexpr Rect kEmojiInLine{0.035f, -0.225f, 1.175f, 1.175f};

// A colour of a box or of text, as it goes into a vertex before the fade.
Color Painted(Color color, const Paint& paint) {
  // Grey, tint and overlay work on the plain colour, so the multiplication by alpha comes last. An
  // alpha of 0.8 at a dissolve of 0.5 ends as 0.4.
  const float brightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  color = Mix(color, Color{brightness, brightness, brightness, color.a}, paint.grey) * paint.tint;
  color = Mix(color, paint.overlay.WithAlpha(color.a), paint.overlay.a);
  return Premultiplied(color.WithAlpha(color.a * (1 - paint.dissolve)), paint.additive);
}

// Hands `use` the convex parts of `area` that are left when `whole` is only partly filled.
template <class Use>
void ForFilledParts(const Rect& area, const Rect& whole, const Paint& paint, const Use& use) {
  // The cuts are measured on `whole`, not on `area`, so that all strips of one shape end at the
  // same line. Left at 0.25 of a whole from 0 to 100 keeps what lies left of x = 25.
  Polygon part(area);
  const float amount = paint.fillAmount;
  if (amount >= 1) return use(part);
  if (amount <= 0) return;

  switch (paint.fillMode) {
    case FillMode::Left: part.KeepSide(Mix(whole.min(), whole.max(), amount), {-1, 0}); return use(part);
    case FillMode::Right: part.KeepSide(Mix(whole.max(), whole.min(), amount), {1, 0}); return use(part);
    case FillMode::Bottom: part.KeepSide(Mix(whole.min(), whole.max(), amount), {0, -1}); return use(part);
    case FillMode::Top: part.KeepSide(Mix(whole.max(), whole.min(), amount), {0, 1}); return use(part);
    case FillMode::Clockwise:
    case FillMode::CounterClockwise: break;
  }
  // The sweep starts at the top. Beyond half a turn it is no longer convex, so it goes out as a
  // full half and a rest: 0.75 clockwise gives the right half, then the lower left quarter.
  const float side = paint.fillMode == FillMode::Clockwise ? 1 : -1;
  const bool pastHalf = amount > 0.5f;
  if (pastHalf) {
    Polygon firstHalf = part;
    firstHalf.KeepSide(whole.center(), {side, 0});
    use(firstHalf);
  }
  const float angle = amount * 2 * kPi;
  part.KeepSide(whole.center(), {pastHalf ? -side : side, 0});
  // This direction is at right angles to the hand that ends the sweep. After a clockwise quarter
  // it is (0, 1), which leaves the upper part of the right half.
  part.KeepSide(whole.center(), {-side * std::cos(angle), std::sin(angle)});
  use(part);
}

// The four strips of `outer` that surround `hole`.
std::array<Rect, 4> StripsAround(const Rect& outer, const Rect& hole) {
  // The lower and upper strips take the full width, the other two just the height of the hole, so
  // that none overlap: a blended overlap would show. The hole must lie within `outer`.
  const Vec2 low = outer.min(), high = outer.max(), holeLow = hole.min(), holeHigh = hole.max();
  return {Rect::FromCorners(low, {high.x, holeLow.y}), Rect::FromCorners({low.x, holeHigh.y}, high),
          Rect::FromCorners({low.x, holeLow.y}, {holeLow.x, holeHigh.y}),
          Rect::FromCorners({holeHigh.x, holeLow.y}, {high.x, holeHigh.y})};
}

// Not clamped: a point outside the rectangle gives less than 0 or more than 1, as happens for
// shapes grown past their edge. Neither side may be 0.
Vec2 FractionOf(const Rect& rect, Vec2 point) {
  return {(point.x - rect.x) / rect.width, (point.y - rect.y) / rect.height};
}

// Like sprites, glyphs are rasterized at stepped sizes: fine ones for reading, coarse ones for titles.
constexpr float kMaxSnappedGlyphSize = 48;
float SteppedGlyphSize(float pixels, bool resizing) {
  constexpr float kMaxSize = 256, kStepsPerDoubling = 6, kResizingStepsPerDoubling = 4;
  // To the nearest half: 13.3 becomes 13.5. The steps below round up instead, so that up to 256 a
  // bitmap is shrunk rather than stretched: 50 becomes 2^(34/6), about 50.8.
  if (pixels <= kMaxSnappedGlyphSize && !resizing) return std::round(pixels * 2) / 2;
  const float steps = resizing ? kResizingStepsPerDoubling : kStepsPerDoubling;
  return std::min(kMaxSize, std::exp2(std::ceil(std::log2(pixels) * steps) / steps));
}

}  // namespace

// Most glyphs of a text share their size and colour with the one before, so these are worked out once for each run.
struct DrawList::GlyphRun {
  // Matches no real size, so the first glyph fills in the rest. The paint and the transform are
  // not compared, so a run must not outlive one call of `DrawGlyphs`.
  float pixels = -1;
  float size = 0;
  std::optional<Color> color;
  Color painted{};
};

struct KeptGlyphs::Kept {
  TextureCache::KeptGlyph glyph;
};

// Kept is complete only from here on, and copying or destroying a list of them needs that.
KeptGlyphs::KeptGlyphs() = default;
KeptGlyphs::KeptGlyphs(const KeptGlyphs& other) = default;
KeptGlyphs& KeptGlyphs::operator=(const KeptGlyphs& other) = default;
KeptGlyphs::~KeptGlyphs() = default;

// A rounded rectangle with its colours as they go into vertices.
struct DrawList::BoxShape {
  Rect rect;
  float radiusTop = 0;
  float radiusBottom = 0;
  // The width over which its edge fades out.
  float softness = 0;
  Color top;
  Color bottom;
  float borderWidth = 0;
  Color border = kClear;
};

DrawList::DrawList(Batcher& batcher, const Mat4& toClip, bool depthTest)
    : m_batcher(batcher),
      m_toClip(toClip),
      m_pass(depthTest ? Pass::BlendBehindSolids : Pass::Blend),
      m_localToClip(toClip) {
  UpdatePixelGrid();
}

// A change of `snapToPixels` takes effect at the next call, even if that brings the same
// transform.
void DrawList::SetTransform(const Mat4& transform) {
  // Nodes that only lay out their children pass theirs on unchanged.
  if (transform == m_transform && m_gridSnapped == snapToPixels) return;
  m_transform = transform;
  m_localToClip = m_toClip * transform;
  UpdatePixelGrid();
}

DrawList::PixelGrid DrawList::PixelGridOf(const Mat4& localToClip) const {
  const Vec4 origin = localToClip[3];
  const Vec2 half = m_batcher.targetSize() / 2.0f;
  // Held above 0 for an origin at or behind the eye, where the division would fail or flip the
  // axes.
  const float w = std::max(origin.w, kPixelTolerance);
  // The slope of the projected point at the origin, which is why a w that changes along the axis
  // is taken into account. With a target 800 wide, a w of 1 and no such change, an axis of 0.01
  // covers 0.01 * 400 = 4 pixels.
  const auto inPixels = [&](Vec4 axis) { return (Vec2(axis) - Vec2(origin) * (axis.w / w)) * half / w; };
  return {.right = inPixels(localToClip[0]), .up = inPixels(localToClip[1]), .origin = Vec2(origin) / w * half + half};
}

void DrawList::UpdatePixelGrid() {
  constexpr float kTolerance = kPixelTolerance;
  const auto [right, up, origin] = PixelGridOf(m_localToClip);
  m_pixelsPerUnit = std::max({Length(right), Length(up), kTolerance});
  m_originInPixels = origin;
  // Near 0 when the axes follow the pixel rows and columns and are equally long. Turned, sheared,
  // mirrored or unevenly scaled content is thus left unsnapped.
  const float slant = std::abs(right.y) + std::abs(up.x) + std::abs(right.x - up.y);
  m_upright = snapToPixels && right.x > 0 && slant < kTolerance * m_pixelsPerUnit;
  m_gridSnapped = snapToPixels;
}

Vec2 DrawList::Snapped(Vec2 point) const {
  if (!m_upright) return point;
  // Rounds in pixels of the target and goes back to local units. At 2 pixels a unit and an origin
  // at 0.25, 3.2 lies at 6.65, moves to pixel 7 and returns as 3.375. The extra 0.001 keeps halves
  // from falling to either side by rounding errors.
  return (glm::floor(point * m_pixelsPerUnit + m_originInPixels + 0.501f) - m_originInPixels) / m_pixelsPerUnit;
}

void DrawList::PushClip(const Rect& rect) {
  if (rect.empty()) {
    // Its product with a point is -w, which is below 0 for all that lies in front of the eye, so
    // nothing there is kept.
    m_clipLines.insert(m_clipLines.end(), kLinesPerClip, Vec3(0, 0, -1));
    return;
  }
  const auto project = [this](Vec2 point) {
    const Vec4 clip = m_localToClip * Vec4(point, 0, 1);
    return Vec3(clip.x, clip.y, clip.w);
  };
  const Polygon outline(rect);
  Vec2 from = outline.corners().back();
  for (const Vec2& to : outline.corners()) {
    // The cross product of two points given as (x, y, w) is the line through them, and its product
    // with a third tells the side. Turning it towards the centre keeps the inside positive even
    // under a mirroring transform. The lines are in clip space, so later transforms do not move
    // them.
    const Vec3 line = Cross(project(from), project(to));
    m_clipLines.push_back(Dot(line, project(rect.center())) < 0 ? -line : line);
    from = to;
  }
}

void DrawList::PopClip() { m_clipLines.resize(m_clipLines.size() - kLinesPerClip); }

// The same sides of the same lines as the cuts in `Emit`: a convex shape whose corners all lie outside one of them is
// cut away whole.
bool DrawList::ClipsAway(const Rect& rect, const Mat4& transform, float pixels) const {
  if (m_clipLines.empty()) return false;
  const Mat4 localToClip = m_toClip * transform;
  const PixelGrid grid = PixelGridOf(localToClip);
  const float pixelsPerUnit = std::max({Length(grid.right), Length(grid.up), kPixelTolerance});
  const Polygon outline(rect.Grown(pixels / pixelsPerUnit));
  std::array<Vec3, 4> corners;
  std::ranges::transform(outline.corners(), corners.begin(), [&](Vec2 point) {
    const Vec4 clip = localToClip * Vec4(point, 0, 1);
    return Vec3(clip.x, clip.y, clip.w);
  });
  // One line must have all four corners outside. A shape beyond a clip's corner may still cross
  // every line's extension; it then counts as visible, which costs a little work but loses
  // nothing.
  return std::ranges::any_of(m_clipLines, [&](const Vec3& line) {
    return std::ranges::all_of(corners, [&](const Vec3& corner) { return Dot(line, corner) < 0; });
  });
}

template <class MakeVertex>
void DrawList::Emit(const Polygon& polygon, const BatchState& state, const Fade& fade, const MakeVertex& makeVertex) {
  // A corner lands at x * corner.x + y * corner.y + origin, so a clip line's products with these
  // three are its coefficients in local units, and the cutting can be done before anything is
  // projected.
  const Vec4 x = m_localToClip[0], y = m_localToClip[1], origin = m_localToClip[3];
  Polygon visible = polygon;
  for (const Vec3& line : m_clipLines) {
    const auto along = [&line](const Vec4& v) { return line.x * v.x + line.y * v.y + line.z * v.w; };
    visible.Cut({along(x), along(y), along(origin)});
  }
  // Kept between calls for its memory; `makeVertex` must not lead back into `Emit`, which would
  // empty it.
  static std::vector<Vertex> vertices;
  vertices.clear();
  for (const Vec2& corner : visible.corners()) {
    vertices.push_back(makeVertex(corner));
    vertices.back().position = x * corner.x + y * corner.y + origin;
  }
  m_batcher.AddConvex(state, vertices, fade);
}

void DrawList::DrawBox(const Rect& placed, const BoxStyle& style, const Paint& paint) {
  if (placed.empty() || paint.tint.a <= 0 || paint.fade <= 0) return;
  const float pixel = 1 / m_pixelsPerUnit;
  // Snapping can close a box thinner than a pixel; such a box is drawn where it was placed rather
  // than lost.
  const Rect snapped = Rect::FromCorners(Snapped(placed.min()), Snapped(placed.max()));
  const Rect rect = snapped.empty() ? placed : snapped;
  DrawBoxShadow(rect, style, style.shadow, paint);
  DrawBoxShadow(rect, style, style.glow, paint);
  DrawShape({.rect = rect,
             .radiusTop = style.radius,
             .radiusBottom = style.radiusBottom.value_or(style.radius),
             .softness = kEdgeSoftness * pixel,
             .top = Painted(style.fill, paint),
             .bottom = Painted(style.fillBottom.value_or(style.fill), paint),
             .borderWidth = style.borderWidth,
             .border = style.borderWidth > 0 ? Painted(style.border, paint) : kClear},
            paint, {});
}

void DrawList::DrawBoxShadow(const Rect& rect, const BoxStyle& style, const BoxShadow& shadow, const Paint& paint) {
  if (shadow.color.a <= 0) return;
  const float radiusBottom = style.radiusBottom.value_or(style.radius);
  const Color color = Painted(shadow.color, paint);
  BoxShape shape{.rect = {rect.x + shadow.offset.x, rect.y + shadow.offset.y, rect.width, rect.height},
                 .radiusTop = std::max(style.radius, shadow.blur),
                 .radiusBottom = std::max(radiusBottom, shadow.blur),
                 .softness = std::max(2 * shadow.blur, kEdgeSoftness / m_pixelsPerUnit),
                 .top = color,
                 .bottom = color};
  // The fainter end of the fill decides, both for drawing a mere rim and for leaving out what the
  // box covers.
  const float fillAlpha = std::min(style.fill.a, style.fillBottom.value_or(style.fill).a);
  if (fillAlpha < 0.5f && shadow.blur > 0) {
    // Around a mere outline only a soft rim is drawn, or it would fog what shows through.
    shape.top = shape.bottom = kClear;
    shape.border = color;
    shape.borderWidth = shadow.blur;
  }
  // Tint, dissolve and adding light can each make a full fill see-through, so the painted alpha is
  // tested. The hidden part stays clear of the rounded corners; if that leaves nothing, the whole
  // shadow is drawn.
  const bool opaque = paint.fade >= 1 && Painted(kWhite.WithAlpha(fillAlpha), paint).a >= 1;
  DrawShape(shape, paint, opaque ? rect.Grown(-std::max(style.radius, radiusBottom)) : Rect{});
}

void DrawList::DrawShape(const BoxShape& shape, const Paint& paint, const Rect& hidden) {
  const Vec2 half = shape.rect.size() / 2.0f;
  const Vec2 center = shape.rect.center();
  // Radii beyond half a side are cut down to it, so a huge radius gives round ends.
  const Vec4 extra(half, std::min({shape.radiusTop, half.x, half.y}), std::min({shape.radiusBottom, half.x, half.y}));
  const auto makeVertex = [&](Vec2 point) {
    const Color fill = Mix(shape.bottom, shape.top, FractionOf(shape.rect, point).y);
    return Vertex{.uv = {point - center, shape.borderWidth, 1 / shape.softness},
                  .color = fill,
                  .second = shape.border + fill * (1 - shape.border.a),
                  .extra = extra};
  };
  // `second` already has the border laid over the fill, so the border goes along unfaded for the
  // batcher to lay it anew.
  const Fade fade{.alpha = paint.fade, .border = shape.border};
  const auto emit = [&](const Rect& area, Program program) {
    ForFilledParts(area, shape.rect, paint,
                   [&](const Polygon& part) { Emit(part, {program, m_pass}, fade, makeVertex); });
  };

  const Rect outer = shape.rect.Grown(shape.softness / 2);
  // What is left here touches neither corners, border nor the fading edge, so it is plain fill.
  const Rect middle = shape.rect.Grown(-std::max({extra.z, extra.w, shape.borderWidth}) - shape.softness / 2);
  const Rect hole = hidden.empty() ? middle : hidden.Intersection(outer);
  const bool blank = !hidden.empty() || (shape.top == kClear && shape.bottom == kClear);
  // At 2 pixels a unit, a hole of 120 by 100 covers 240 * 200 = 48000 square pixels and is worth
  // splitting off. A blank hole is left out at any size.
  const bool large = hole.width * hole.height * m_pixelsPerUnit * m_pixelsPerUnit > kLargeBoxArea;
  if (hole.empty() || !(blank || large)) return emit(outer, Program::Shape);
  for (const Rect& strip : StripsAround(outer, hole)) emit(strip, Program::Shape);
  if (!blank) emit(hole, Program::Flat);
}

void DrawList::DrawSprite(const Rect& rect, const Sprite& sprite, const Paint& paint) {
  if (!sprite || rect.empty() || paint.tint.a <= 0 || paint.fade <= 0 || paint.dissolve >= 1) return;
  // The axis that is stretched more decides the bitmap's size: at an aspect of 2, a rectangle of
  // 300 by 100 asks for a height of 150.
  const float height = std::max(rect.height, rect.width / sprite.aspect());
  const TextureRegion region = m_batcher.textures.FindSprite(sprite, height * m_pixelsPerUnit, resizing);
  // The tint gives up the overlay's share, and `second` adds that share back with no alpha of its
  // own, so coverage is not counted twice.
  const Color color = Premultiplied(paint.tint.Shaded(1 - paint.overlay.a), paint.additive);
  const Color overlay = Premultiplied(paint.overlay.WithAlpha(paint.overlay.a * paint.tint.a), /*additive=*/true);
  const Program program = paint.grey > 0 || paint.dissolve > 0 ? Program::Effect : Program::Picture;
  const auto makeVertex = [&](Vec2 point) {
    const Vec2 fraction = FractionOf(rect, point);
    return Vertex{.uv = {region.At(fraction), fraction},
                  .color = color,
                  .second = overlay,
                  .extra = {paint.grey, paint.dissolve, 0, 0}};
  };
  ForFilledParts(rect, rect, paint,
                 [&](const Polygon& part) { Emit(part, {program, m_pass, region.texture}, {paint.fade}, makeVertex); });
}

void DrawList::DrawGlyphs(std::span<const PlacedGlyph> glyphs, const TextEffects& effects, const Paint& paint,
                          KeptGlyphs* kept) {
  if (paint.tint.a <= 0 || paint.fade <= 0) return;
  const auto emojiFace = FontLibrary::Instance().emojiFace();
  // Each glyph drawn from the pages has a place of its own, in the order of drawing.
  size_t drawn = 0;
  GlyphRun run;
  // A slot is taken even for a glyph that turns out to have nothing to draw, so that the places
  // stay the same from one drawing to the next. Three glyphs with shadow and outline take nine.
  const auto keptFor = [&]() -> KeptGlyphs::Kept* {
    if (!kept) return nullptr;
    if (drawn == kept->m_kept.size()) kept->m_kept.emplace_back();
    return &kept->m_kept[drawn++];
  };
  const auto drawBehind = [&](Color color, Vec2 offset) {
    for (const PlacedGlyph& glyph : glyphs) {
      if (glyph.id.face == emojiFace) continue;
      DrawGlyph({glyph.id, glyph.position + offset, glyph.size, color.WithAlpha(color.a * glyph.color.a)},
                effects.outlineWidth, paint, keptFor(), run);
    }
  };
  // Shadows of the whole text come first, then all outlines, then the glyphs, or one glyph's
  // outline would cover its neighbour.
  if (effects.shadow.a > 0) drawBehind(effects.shadow, effects.shadowOffset);
  if (effects.outlineWidth > 0) drawBehind(effects.outline, Vec2(0));

  for (const PlacedGlyph& glyph : glyphs) {
    if (glyph.id.face != emojiFace) {
      DrawGlyph(glyph, 0, paint, keptFor(), run);
      continue;
    }
    // An emoji has its own colours, so it takes just the alpha of the glyph's.
    Paint emojiPaint = paint;
    emojiPaint.tint.a *= glyph.color.a;
    const Vec2 corner = Snapped(glyph.position + kEmojiInLine.min() * glyph.size);
    DrawSprite(Rect::FromCorners(corner, corner + kEmojiInLine.size() * glyph.size), Sprite::Emoji(glyph.id),
               emojiPaint);
  }
  if (kept) kept->m_kept.resize(drawn);
}

void DrawList::DrawGlyph(const PlacedGlyph& glyph, float outlineWidth, const Paint& paint, KeptGlyphs::Kept* kept,
                         GlyphRun& run) {
  const float pixels = glyph.size * m_pixelsPerUnit;
  if (pixels != run.pixels) {
    run.pixels = pixels;
    run.size = SteppedGlyphSize(pixels, resizing);
  }
  const float size = run.size;
  // Written this way round so that a size that is not a number is dropped too.
  if (!(size >= 1)) return;
  Vec2 origin = glyph.position;
  float texel = glyph.size / size;
  int phase = 0;
  if (m_upright && size <= kMaxSnappedGlyphSize && !resizing) {
    // Each texel lands on one pixel; the fraction of a pixel that this loses is put into the bitmap.
    constexpr float kPhases = TextureCache::kGlyphPhases;
    // Half a phase is added so that cutting off below picks the nearest one. Were there four
    // phases, 10.3 would give phase 1 at pixel 10, and 10.9 phase 0 at pixel 11.
    const float x = origin.x * m_pixelsPerUnit + m_originInPixels.x + 0.5f / kPhases;
    phase = static_cast<int>((x - std::floor(x)) * kPhases);
    origin = {(std::floor(x) - m_originInPixels.x) / m_pixelsPerUnit, Snapped(origin).y};
    texel = 1 / m_pixelsPerUnit;
  }
  // In texels of the bitmap, since the outline is made there and scaled with it.
  const float outline = outlineWidth / texel;
  const TextureCache::Glyph cached = kept ? m_batcher.textures.FindGlyph(glyph.id, size, phase, outline, kept->glyph)
                                          : m_batcher.textures.FindGlyph(glyph.id, size, phase, outline);
  if (cached.rect.empty()) return;

  // Half a texel of the clear margin is drawn too, or a scaled glyph would lose its outermost pixels.
  const Rect rect = Rect::FromCorners(origin + cached.rect.min() * texel, origin + cached.rect.max() * texel);
  if (glyph.color != run.color) {
    run.color = glyph.color;
    run.painted = Painted(glyph.color, paint);
  }
  const Color color = run.painted;
  // Fractions are taken from the rectangle before it grew, so the added rim reads from the margin
  // and the glyph itself is not stretched.
  Emit(Polygon(rect.Grown(texel * 0.49f)), {Program::Picture, m_pass, cached.region.texture}, {paint.fade},
       [&](Vec2 point) { return Vertex{.uv = {cached.region.At(FractionOf(rect, point)), 0, 0}, .color = color}; });
}

}  // namespace orvane::inline engine
