/*
 * Turns points of the world into placed and coloured vertices and hands them to the batcher. On
 * construction a view copies what it needs of the camera, atmosphere and lights into its outlook,
 * and swaps the lighting for an equal one that is kept, if there is one. Drawing then reads that
 * snapshot. Shade joins colours and position, while DrawSprite projects first, so that it can give
 * up on an unseen sprite before it asks for a texture.
 */
#include "engine/render/view.h"

namespace orvane::inline engine {
namespace {

// Depth is dropped, so that a widget that is turned out of the plane is not cut off.
Mat4 PixelsToClip(Vec2 size) { return ComposeMatrix({-1, -1, 0}, kNoRotation, {2.0f / size, 0}); }

}  // namespace

std::shared_ptr<const View::Outlook::Lighting> View::Lightings::Share(Outlook::Lighting lighting) {
  const auto kept = std::ranges::find_if(m_kept, [&](const auto& other) { return *other == lighting; });
  if (kept != m_kept.end()) return *kept;
  // The one added longest ago goes, even if it was shared just now, as a hit does not move it.
  // Whoever still holds it keeps it alive, but an equal lighting that comes later gets a new
  // address and so compares as changed.
  if (m_kept.size() == kKept) m_kept.erase(m_kept.begin());
  return m_kept.emplace_back(std::make_shared<const Outlook::Lighting>(std::move(lighting)));
}

View::View(Batcher& batcher, const Camera* camera, std::span<Light* const> lights, Lightings& lightings)
    : m_batcher(batcher), m_screenToClip(PixelsToClip(batcher.targetSize())) {
  m_outlook.camera = camera;
  m_outlook.targetSize = batcher.targetSize();
  m_outlook.worldToClip = m_screenToClip;
  const Atmosphere& atmosphere = Atmosphere::Current();
  Outlook::Lighting lighting{.ambient = atmosphere.ambient, .fogColor = atmosphere.fogColor};
  if (atmosphere.fog) m_fogDensity = atmosphere.fogDensity;
  // Without a camera the defaults stand: orthographic, one unit to a pixel, no lamps, and a world
  // that is the screen.
  if (camera) {
    const Node& node = *camera->node();
    m_outlook.worldToClip = camera->WorldToClip();
    m_outlook.orthographic = camera->orthographic;
    m_outlook.smoothEdges = camera->smoothEdges;
    m_outlook.pixelSize = camera->HeightSeenAt(1) / batcher.targetSize().y;
    m_outlook.eye = node.position();
    m_outlook.right = node.right();
    m_outlook.up = node.up();
    m_outlook.forward = node.forward();
    for (const Light* light : lights) {
      // Lightings compare their lamps in order, so the same lights in another order make a
      // different lighting.
      lighting.lamps.push_back({light->color * light->intensity, light->node()->position(), light->node()->forward(),
                                light->range, light->layerMask});
    }
  }
  m_outlook.lighting = lightings.Share(std::move(lighting));
}

DrawList View::ScreenList() { return {m_batcher, m_screenToClip, /*depthTest=*/false}; }

DrawList View::WorldList() {
  DrawList list(m_batcher, m_outlook.worldToClip, /*depthTest=*/true);
  list.snapToPixels = false;
  return list;
}

// With 0.002 units to a pixel at distance 1, a point 10 deep gives 0.02. The least depth keeps the
// size above zero at or behind the eye, since DrawSprite divides by it.
float View::PixelSizeAt(Vec3 point) const {
  constexpr float kMinDepth = 0.01f;
  return m_outlook.orthographic ? m_outlook.pixelSize : m_outlook.pixelSize * std::max(DepthOf(point), kMinDepth);
}

// The lift is held to half the depth, so that the point never passes the eye: at depth 4 a lift of
// 3 moves it by 2. A point behind the eye is not moved.
Vec4 View::Project(Vec3 point, float lift) const {
  // Along the line of sight, so that it stays where it is on the screen.
  if (lift > 0) point += Normalized(TowardsEye(point)) * std::clamp(DepthOf(point) / 2, 0.0f, lift);
  return m_outlook.worldToClip * Vec4(point, 1);
}

Color View::LightAt(Vec3 point, Vec3 normal, int layer) const {
  constexpr float kBrightest = 1.25f;
  Color sum = m_outlook.lighting->ambient;
  for (const Outlook::Lamp& lamp : m_outlook.lighting->lamps) {
    if ((lamp.layerMask & LayerBit(layer)) == 0) continue;
    // A lamp without a range shines along its direction with no falloff. Others fade linearly:
    // with range 10, a point 4 away gets 0.6.
    const bool sun = lamp.range <= 0;
    const Vec3 toLamp = sun ? -lamp.direction : Normalized(lamp.position - point);
    const float reach = sun ? 1 : Clamp01(1 - Distance(lamp.position, point) / lamp.range);
    sum = sum + lamp.color * (std::max(Dot(normal, toLamp), 0.0f) * reach);
  }
  return {std::min(sum.r, kBrightest), std::min(sum.g, kBrightest), std::min(sum.b, kBrightest), 1};
}

Vertex View::Shade(const Surface& surface, Vec3 point, Vec3 normal, float lift) const {
  Vertex vertex = ColoursAt(surface, point, normal);
  vertex.position = Project(point, lift);
  return vertex;
}

Vertex View::ColoursAt(const Surface& surface, Vec3 point, Vec3 normal) const {
  // Without fog none is laid over them, as the sum below would give, at the cost of an exponential for every vertex.
  if (m_fogDensity == 0) return ColoursThrough(surface, point, normal, 0);
  // The thickness is squared, so near things stay almost clear: density 0.1 gives a fog of about
  // 0.01 at depth 1 and 0.63 at depth 10.
  const float thickness = m_fogDensity * DepthOf(point);
  return ColoursThrough(surface, point, normal, 1 - std::exp(-thickness * thickness));
}

Vertex View::ColoursBeforeFog(const Surface& surface, Vec3 point, Vec3 normal) const {
  return ColoursThrough(surface, point, normal, 0);
}

Vertex View::ColoursThrough(const Surface& surface, Vec3 point, Vec3 normal, float fog) const {
  Color factor = surface.lit ? surface.color * LightAt(point, normal, surface.layer) : surface.color;
  Color added = surface.glow;
  // Moves the result towards `color` by shrinking the factor and mixing the added part alike. A
  // quarter of white takes a factor of 0.8 to 0.6 and an added 0 to 0.25. Flash comes before fog,
  // so that fog covers it too.
  const auto veil = [&](Color color, float amount) {
    factor = factor.Shaded(1 - amount);
    added = Mix(added, color, amount);
  };
  if (surface.flash > 0) veil(kWhite, surface.flash);
  // An additive surface fades to nothing, as the fog's colour would otherwise be added to what is
  // behind it.
  if (fog > 0) veil(surface.additive ? kClear : m_outlook.lighting->fogColor, fog);
  return {.color = Premultiplied(factor, surface.additive),
          .second = Premultiplied(added.WithAlpha(factor.a), /*additive=*/true),
          .extra = {surface.grey, surface.dissolve, 0, 0}};
}

namespace {

// Whether the four corners all lie beyond one side of what the camera sees, in clip space.
bool AllOutside(const std::array<Vec4, 4>& corners) {
  // All four must be beyond the same side, since corners beyond opposite sides may span the view.
  // Comparing with w, not dividing by it, also serves corners behind the camera.
  for (int axis = 0; axis < 3; ++axis) {
    if (std::ranges::all_of(corners, [&](const Vec4& p) { return p[axis] < -p.w; })) return true;
    if (std::ranges::all_of(corners, [&](const Vec4& p) { return p[axis] > p.w; })) return true;
  }
  return false;
}

}  // namespace

void View::DrawSprite(const Sprite& sprite, const Surface& surface, Vec3 corner, Vec3 across, Vec3 along, float lift) {
  if (!sprite || surface.color.a <= 0 || surface.dissolve >= 1) return;
  constexpr std::array<Vec2, 4> kFractions{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
  std::array<Vec3, 4> points{};
  std::array<Vec4, 4> places{};
  for (size_t i = 0; i < places.size(); ++i) {
    points[i] = corner + across * kFractions[i].x + along * kFractions[i].y;
    places[i] = Project(points[i], lift);
  }
  // One that the camera cannot see, behind it above all, would be made at the largest size for nothing.
  if (AllOutside(places)) return;
  // The height in pixels is measured at the corner alone: 2 units at 0.01 a pixel ask for 200.
  const TextureRegion region = m_batcher.textures.FindSprite(sprite, Length(along) / PixelSizeAt(corner));
  std::array<Vertex, 4> vertices{};
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vec2 fraction = kFractions[i];
    // Lit like the ground that it stands on, since it has no sides of its own.
    vertices[i] = ColoursAt(surface, points[i], kUp);
    vertices[i].position = places[i];
    vertices[i].uv = {region.At(fraction), fraction};
  }
  const Program program = surface.grey > 0 || surface.dissolve > 0 ? Program::Effect : Program::Picture;
  m_batcher.AddConvex({program, Pass::BlendBehindSolids, region.texture}, vertices);
}

// Each point gives four vertices in a row across the ribbon; the outer two are clear, a pixel beyond its edges.
void View::DrawStrip(std::span<const StripPoint> points, const Surface& surface) {
  constexpr uint32_t kRow = 4;
  if (points.size() < 2) return;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  Surface tinted = surface;
  for (uint32_t i = 0; i < points.size(); ++i) {
    const StripPoint& point = points[i];
    // From the point before to the point after, so that a bend is shared by both its pieces; an
    // end uses itself for the one it lacks.
    const Vec3 heading =
        points[std::min<size_t>(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
    const Vec3 side = Normalized(Cross(Normalized(heading), TowardsEye(point.position)));
    const float pixel = PixelSizeAt(point.position);
    // The fade is centred on the true edge: width 10 with a pixel of 1 puts the rows at 4.5 and
    // 5.5 either side. Below a pixel's width the inner two meet in the middle.
    const float inner = std::max(point.width - pixel, 0.0f) / 2;
    tinted.color = surface.color * point.color;
    for (const float offset : {-inner - pixel, -inner, inner, inner + pixel}) {
      Vertex vertex = Shade(tinted, point.position + side * offset, kUp, point.width);
      vertex.color = std::abs(offset) > inner ? kClear : vertex.color + vertex.second;
      vertices.push_back(vertex);
    }
    if (i == 0) continue;
    // Three quads join each row to the one before: for the second point, the first is 0, 1, 5 and
    // 0, 5, 4.
    for (uint32_t at = i * kRow; at < (i + 1) * kRow - 1; ++at) {
      indices.insert(indices.end(), {at - kRow, at - kRow + 1, at + 1, at - kRow, at + 1, at});
    }
  }
  m_batcher.AddTriangles({Program::Flat, Pass::BlendBehindSolids}, vertices, indices);
}

}  // namespace orvane::inline engine
