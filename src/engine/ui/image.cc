#include "engine/ui/image.h"

namespace orvane::inline engine::ui {
namespace {

/// Where a shadow or a glow of a box on `rect` lies, its blurred edge included.
Rect ShadowReach(const Rect& rect, const BoxShadow& shadow) {
  if (shadow.color.a <= 0) return rect;
  return rect.Union(
      Rect{rect.x + shadow.offset.x, rect.y + shadow.offset.y, rect.width, rect.height}.Grown(2 * shadow.blur));
}

}  // namespace

std::optional<BoxStyle>& PanelStyle::Edit() {
  if (Node* node = m_owner.node()) node->NoteReachChanged();
  return m_style;
}

void Image::SetSprite(Sprite sprite) {
  const bool resized = sprite.size() != m_sprite.size();
  m_sprite = std::move(sprite);
  NoteLookChanged();
  if (resized) box().ContentChanged();
}

Rect Image::SpriteRect() const {
  const Rect& rect = box().rect();
  if (!m_keepAspect) return rect;
  const float height = std::min(rect.height, rect.width / m_sprite.aspect());
  const Vec2 half = Vec2(height * m_sprite.aspect(), height) / 2.0f;
  return Rect::FromCorners(rect.center() - half, rect.center() + half);
}

Rect Image::reach() const {
  const Rect& rect = box().rect();
  if (!panel) return rect;
  return ShadowReach(rect, panel->shadow).Union(ShadowReach(rect, panel->glow));
}

void Image::Draw(DrawList& list, const Paint& inherited) const {
  if (box().rect().empty() || alpha() <= 0) return;
  Paint paint = OwnPaint(inherited, color());
  paint.fillAmount = m_fillAmount;
  paint.fillMode = m_fillMode;
  paint.additive = m_additive;
  if (panel) list.DrawBox(box().rect(), *panel, paint);
  if (m_sprite) list.DrawSprite(SpriteRect(), m_sprite, paint);
}

}  // namespace orvane::inline engine::ui
