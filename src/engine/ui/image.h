#pragma once

#include "engine/ui/widget.h"

namespace orvane::inline engine::ui {

/// The panel of an image, read and changed as a `std::optional<BoxStyle>`. Its shadow and glow reach past the image's
/// rectangle, so whatever may change it tells the image's node.
class PanelStyle {
 public:
  explicit PanelStyle(const Component& owner) : m_owner(owner) {}
  PanelStyle(const PanelStyle&) = delete;
  PanelStyle& operator=(const PanelStyle&) = delete;

  PanelStyle& operator=(std::optional<BoxStyle> style) {
    Edit() = std::move(style);
    return *this;
  }
  explicit operator bool() const { return m_style.has_value(); }
  bool has_value() const { return m_style.has_value(); }
  const std::optional<BoxStyle>& get() const { return m_style; }
  const BoxStyle& operator*() const { return *m_style; }
  const BoxStyle* operator->() const { return &*m_style; }
  BoxStyle& operator*() { return *Edit(); }
  BoxStyle* operator->() { return &*Edit(); }
  BoxStyle& emplace(const BoxStyle& style = {}) { return Edit().emplace(style); }
  void reset() { Edit().reset(); }

 private:
  std::optional<BoxStyle>& Edit();

  const Component& m_owner;
  std::optional<BoxStyle> m_style;
};

/// A picture, a rounded panel, or a picture on a panel.
class Image final : public Graphic {
 public:
  /// Covers the whole rectangle, behind the sprite.
  PanelStyle panel{*this};
  /// Without it the sprite is stretched over the rectangle.
  bool keepAspect() const { return m_keepAspect; }
  void SetKeepAspect(bool keepAspect) { Change(m_keepAspect, keepAspect); }
  /// The part that is shown, from 0 to 1.
  float fillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount) { Change(m_fillAmount, amount); }
  FillMode fillMode() const { return m_fillMode; }
  void SetFillMode(FillMode mode) { Change(m_fillMode, mode); }
  bool additive() const { return m_additive; }
  void SetAdditive(bool additive) { Change(m_additive, additive); }

  const Sprite& sprite() const { return m_sprite; }
  void SetSprite(Sprite sprite);
  Tween FillTo(float amount, float seconds);

  Vec2 Measure(float /*width*/) const override { return m_sprite.size(); }
  Rect reach() const override;
  void Draw(DrawList& list, const Paint& inherited) const override;

 private:
  Rect SpriteRect() const;

  Sprite m_sprite;
  bool m_keepAspect = true;
  float m_fillAmount = 1;
  FillMode m_fillMode = FillMode::Left;
  bool m_additive = false;
};

}  // namespace orvane::inline engine::ui
