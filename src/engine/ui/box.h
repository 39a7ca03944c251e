#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/align.h"

namespace orvane::inline engine::ui {

/// What a box asks of the layout that it lies in.
struct LayoutHints {
  /// Its share of the room that the others in a row or column leave.
  float grow = 0;
  /// In the place of the layout's own `align`.
  std::optional<Align> align;
  /// Takes no room in the layout, and goes where its anchors say.
  bool floating = false;
  /// Limits on a size that follows the content.
  Vec2 minSize{0};
  Vec2 maxSize{std::numeric_limits<float>::infinity()};
};

/// The rectangle of a UI node, +y up. The node's origin is the pivot, and it keeps its distance from the anchors, which
/// are fractions of the parent's rectangle. Along an axis on which the two anchors differ, it stretches with the
/// parent.
///
/// Anchors act at once. Layouts and sizes that follow the content are settled before the frame is drawn, or by
/// `LayoutNow`.
class Box final : public Component {
 public:
  /// The node's box. A node without one gets one of 100 by 100, anchored at the centre.
  static Box& Of(Node& node);

  /// In the node's own coordinates.
  const Rect& rect() const { return m_rect; }
  Vec2 size() const { return m_rect.size(); }
  float width() const { return m_rect.width; }
  float height() const { return m_rect.height; }
  /// These end `SetFit` on their axis.
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetLength(kHorizontal, width); }
  void SetHeight(float height) { SetLength(kVertical, height); }
  void SetLength(Direction axis, float length);

  /// From the anchors to the pivot.
  Vec2 anchoredPosition() const { return Vec2(node()->localPosition()) - m_anchorPoint; }
  void SetAnchoredPosition(Vec2 position);
  Tween MoveAnchoredTo(Vec2 position, float seconds);
  Tween MoveAnchoredXTo(float x, float seconds);
  Tween MoveAnchoredYTo(float y, float seconds);
  Tween ResizeTo(Vec2 target, float seconds);

  Vec2 anchorMin() const { return m_anchorMin; }
  Vec2 anchorMax() const { return m_anchorMax; }
  Vec2 pivot() const { return m_pivot; }
  /// These keep the anchored position, so the rectangle moves.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  /// Puts the same point of the box and of its parent together, `offset` apart.
  void AnchorAt(Vec2 point, Vec2 offset = Vec2(0));
  /// Stretches over the parent, so far inside its edges.
  void Fill(Insets insets = {});
  void Fill(Direction axis, Insets insets = {});

  /// Makes the size along an axis follow the content: the layout, or else the text or picture.
  void SetFit(Direction axis, bool fit);
  bool fits(Direction axis) const { return m_fit[axis]; }
  const LayoutHints& hints() const { return m_hints; }
  LayoutHints& EditHints();
  /// The size it would like: its own, or its content's where it fits that.
  float PreferredWidth() const;
  float PreferredHeight(float width) const;
  /// Settles the layout of this node and all below it, active or not, for code that reads sizes right away.
  void LayoutNow();

  /// Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  Vec3 worldCenter() const { return node()->ToWorld(Vec3(m_rect.center(), 0)); }

  // For widgets and layouts.

  /// Says that the content may need another size or arrangement.
  void ContentChanged();
  bool needsLayout() const { return m_dirty; }
  /// Puts the box on `slot`, in its parent's coordinates, whatever its anchors and its own size.
  void Place(const Rect& slot);

 private:
  friend class LayoutQueue;

  void OnEnabled() override;
  void OnChildrenChanged() override { ContentChanged(); }
  void OnParentChanged(Keep kept) override;

  Box* parentBox() const;
  Rect parentRect() const;
  Vec2 AnchorPoint() const;
  bool stretches(Direction axis) const { return m_anchorMin[axis] != m_anchorMax[axis]; }
  Vec2 MeasureContent(float width) const;
  void Refresh();
  void WishChanged();
  /// Leaves the parent's layout.
  void Float();
  void MarkDirty();
  void Arrange(bool wholeTree);
  void FitToContent();

  Vec2 m_anchorMin = kCenter;
  Vec2 m_anchorMax = kCenter;
  Vec2 m_pivot = kCenter;
  /// The size beyond what lies between the anchors.
  Vec2 m_extent{100};
  std::array<bool, 2> m_fit{};
  LayoutHints m_hints;

  Rect m_rect;
  Vec2 m_anchorPoint{0};
  std::optional<Vec2> m_placedSize;
  mutable std::optional<float> m_preferredWidth;
  /// The width that was last asked about, and the height for it.
  mutable std::optional<Vec2> m_preferredHeight;
  bool m_dirty = false;
  /// Whether a box below may need layout, so that settling a whole tree goes down only where one waits. A new box
  /// cannot tell what was built below it first.
  bool m_dirtyBelow = true;
  bool m_queued = false;
};

/// Settles every active box that waits for it. It runs by itself in each frame.
void SettleLayout();

}  // namespace orvane::inline engine::ui
