#pragma once

#include "engine/ui/widget.h"

namespace orvane::inline engine::ui {

/// A picture, a rounded panel, or a picture on a panel.
class Image final : public Graphic {
 public:
  /// Covers the whole rectangle, behind the sprite.
  std::optional<BoxStyle> panel;
  /// Without it the sprite is stretched over the rectangle.
  bool keepAspect = true;
  /// The part that is shown, from 0 to 1.
  float fillAmount = 1;
  FillMode fillMode = FillMode::Left;
  bool additive = false;

  const Sprite& sprite() const { return m_sprite; }
  void SetSprite(Sprite sprite);
  Tween FillTo(float amount, float seconds);

  Vec2 Measure(float /*width*/) const override { return m_sprite.size(); }
  void Draw(DrawList& list, const Paint& inherited) const override;

 private:
  Rect SpriteRect() const;

  Sprite m_sprite;
};

}  // namespace orvane::inline engine::ui
