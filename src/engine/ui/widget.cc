/*
 * Combines the look that a widget inherits with its own, and tells its node when that look
 * changes.
 */
#include "engine/ui/widget.h"

namespace orvane::inline engine::ui {

Box& Widget::box() const {
  if (!m_box) m_box = &Box::Of(*node());
  return *m_box;
}

Rect Widget::reach() const { return box().rect(); }

void Widget::NoteLookChanged() const {
  if (Node* on = node()) on->NoteLookChanged();
}

bool Widget::NoteDrawnScale(float pixelsPerUnit) const {
  m_resizing = m_drawnScale > 0 && pixelsPerUnit != m_drawnScale;
  m_drawnScale = pixelsPerUnit;
  return m_resizing;
}

Paint Graphic::OwnPaint(const Paint& inherited, Color tint) const {
  Paint paint = inherited;
  paint.tint = inherited.tint * tint;
  // Greys do not add up; the stronger one wins, so 0.5 under 0.8 gives 0.8.
  paint.grey = std::max(inherited.grey, m_grey);
  paint.dissolve = m_dissolve;
  if (m_overlay.a > inherited.overlay.a) paint.overlay = m_overlay;
  return paint;
}

void Group::Shade(Shading& shading) const {
  // The alpha goes into the fade alone; left in the tint, it would count twice.
  shading.paint.tint = shading.paint.tint * m_color.WithAlpha(1);
  shading.paint.fade *= m_color.a;
  shading.paint.grey = std::max(shading.paint.grey, m_grey);
}

}  // namespace orvane::inline engine::ui
