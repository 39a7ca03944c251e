#pragma once

#include "engine/animation/tintable.h"
#include "engine/render/draw_list.h"
#include "engine/ui/box.h"

namespace orvane::inline engine::ui {

/// As a width to measure at: as much as it likes.
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// Whether a setter raises the widget's `onChanged`.
enum class Notify : bool { No, Yes };

/// What a node hands down to all that is drawn on and below it.
struct Shading {
  Paint paint;
  /// Applied after the world matrices, for effects that leave the nodes where they are.
  Mat4 warp{1};

  bool operator==(const Shading&) const = default;
};

/// A component of a UI node. A canvas draws its tree in order, each node's widgets before its children.
class Widget : public Component {
 public:
  Box& box() const;

  /// The steps of drawing, called while the widget is enabled: it may change how its node and all below are drawn,
  /// then draw behind its children, and at last in front of them. The list is set to the node's coordinates.
  /// `Shade` may only shrink what lies below towards the middle of its node.
  virtual void Shade(Shading& /*shading*/) const {}
  virtual void Draw(DrawList& /*list*/, const Paint& /*paint*/) const {}
  virtual void DrawInFront(DrawList& /*list*/, const Paint& /*paint*/) const {}
  /// All that it draws lies within this, in its node's coordinates, but for a pixel or two of a smoothed edge. A widget
  /// that can draw outside its rectangle says how far, and calls `NoteReachChanged` on its node when that changes.
  virtual Rect reach() const;

  /// Whether it is drawn at another scale than in the frame before, as while it pops up. The canvas tells it the scale
  /// once in each frame that it is drawn; the first time counts as no change.
  bool NoteDrawnScale(float pixelsPerUnit) const;
  bool resizing() const { return m_resizing; }
  /// Whether it looks as it does now in every later frame until one of its fields changes. One that changes by the
  /// clock, as a control's light while it fades, is drawn again in each frame meanwhile.
  virtual bool settled() const { return true; }

 protected:
  /// It is drawn otherwise from now on: what a canvas kept of its node no longer holds. Its reach stays.
  void NoteLookChanged() const;
  /// Sets a field that it is drawn by, and notes the change if it is one.
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    NoteLookChanged();
  }

 private:
  mutable Ref<Box> m_box;
  mutable float m_drawnScale = 0;
  mutable bool m_resizing = false;
};

/// A widget that shows something, in a colour.
class Graphic : public Widget, public Tintable {
 public:
  /// 1 takes all the colour out.
  float grey() const { return m_grey; }
  void SetGrey(float grey) { Change(m_grey, grey); }
  /// Mixed over it by its own alpha.
  Color overlay() const { return m_overlay; }
  void SetOverlay(Color overlay) { Change(m_overlay, overlay); }
  /// 0 is whole and 1 is gone.
  float dissolve() const { return m_dissolve; }
  void SetDissolve(float dissolve) { Change(m_dissolve, dissolve); }
  /// Whether the pointer finds it, and so not what lies behind. Nodes with a pointer handler are found in any case.
  bool blocksPointer = false;

  /// Multiplies a picture; of a text, it is the colour outside tags.
  Color color() const override { return m_color; }
  void SetColor(Color color) override { Change(m_color, color); }
  Tween FadeTo(float alpha, float seconds);
  Tween ColorTo(Color target, float seconds);

  /// The size it would like, given so much width.
  virtual Vec2 Measure(float width) const = 0;

 protected:
  /// `inherited` with this graphic's effects, and with `tint` on top of its own.
  Paint OwnPaint(const Paint& inherited, Color tint) const;

 private:
  Color m_color;
  float m_grey = 0;
  Color m_overlay = kWhite.WithAlpha(0);
  float m_dissolve = 0;
};

/// Fades a node and all below it, or shuts them off from the pointer.
class Group final : public Widget, public Tintable {
 public:
  float grey() const { return m_grey; }
  void SetGrey(float grey) { Change(m_grey, grey); }
  /// Without it the controls below are found by the pointer but do nothing.
  bool interactable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }
  /// Without it the pointer passes through everything below.
  bool takesPointer = true;

  /// Multiplies all below; its `alpha` as their fade (`Paint::fade`). Mostly only the alpha is used.
  Color color() const override { return m_color; }
  void SetColor(Color color) override { Change(m_color, color); }
  Tween FadeTo(float alpha, float seconds);

  void Shade(Shading& shading) const override;

 private:
  Color m_color;
  float m_grey = 0;
  bool m_interactable = true;
};

/// Hides what its children show outside its rectangle, from the eye and from the pointer.
class Mask final : public Widget {};

}  // namespace orvane::inline engine::ui
