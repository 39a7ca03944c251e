#include "engine/render/picture.h"

#include <utility>

#include "engine/render/painter.h"
#include "engine/render/view.h"

namespace orvane::inline engine {
namespace {

constexpr float kShadowAlpha = 0.3f;
// In pixels, to keep the shadow clear of the surface that it lies on.
constexpr float kShadowLift = 4;
// In heights of the picture, so that its feet, or its side when it topples, do not sink into the ground.
constexpr float kPictureLift = 0.6f;
constexpr float kOutlineWidth = 0.03f;

const Sprite& GroundShadow() {
  static const Sprite sprite = Sprite::Drawn({64, 64}, [](Painter& p) { p.SoftDisc({32, 32}, 31, kBlack, 0.55f); });
  return sprite;
}

}  // namespace

Picture::Found Picture::Find() const {
  return {.surface = SurfaceOf(), .size = Vec2(node()->worldScale()) * Vec2(height * sprite.aspect(), height)};
}

void Picture::DrawEarly(View& view, DrawStage stage) {
  if (stage != DrawStage::Ground) return;
  m_found.reset();
  if (!sprite || shadowWidth <= 0 || height <= 0) return;
  m_found = Find();
  Vec3 center = node()->position();
  const float hop = ground ? std::max(center.y - ground->position().y, 0.0f) : 0;
  center.y -= hop;
  const float width = std::abs(m_found->size.x) * shadowWidth / (1 + hop / height / 2);
  const Surface& look = m_found->surface;
  view.DrawSprite(GroundShadow(), {.color = kWhite.WithAlpha(kShadowAlpha * look.color.a * (1 - look.dissolve))},
                  center - Vec3(width, 0, width) / 2.0f, kRight * width, kForward * width,
                  kShadowLift * view.PixelSizeAt(center));
}

void Picture::Draw(View& view) {
  const Found found = m_found ? *std::exchange(m_found, std::nullopt) : Find();
  const Surface& surface = found.surface;
  const Vec2 size = found.size;
  const float lean = ToRadians(node()->localEuler().z);
  const Vec3 across = (view.right() * std::cos(lean) + view.up() * std::sin(lean)) * size.x;
  const Vec3 along = (view.up() * std::cos(lean) - view.right() * std::sin(lean)) * size.y;
  const Vec3 corner = node()->position() - across * pivot.x - along * pivot.y;
  const float lift = std::abs(size.y) * kPictureLift;

  // The outline is the silhouette, drawn a little way off in every direction.
  if (surface.rim.a > 0) {
    constexpr int kDirections = 8;
    const Surface silhouette{.color = kBlack.WithAlpha(Clamp01(surface.rim.a) * surface.color.a / 2),
                             .glow = surface.rim,
                             .dissolve = surface.dissolve};
    for (int i = 0; i < kDirections; ++i) {
      const float angle = 2 * kPi * i / kDirections;
      const Vec3 offset = (view.right() * std::cos(angle) + view.up() * std::sin(angle)) * (size.y * kOutlineWidth);
      view.DrawSprite(sprite, silhouette, corner + offset, across, along, lift);
    }
  }
  view.DrawSprite(sprite, surface, corner, across, along, lift);
}

}  // namespace orvane::inline engine
