#include "engine/ui/label.h"

namespace orvane::inline engine::ui {

void Label::SetText(std::string_view text) {
  if (text == m_text) return;
  m_text = text;
  Invalidate();
}

void Label::SetLiteral(bool literal) {
  m_literal = literal;
  Invalidate();
}

void Label::SetStyle(const TextStyle& style) {
  EditStyle() = style;
  SetColor(style.color);
}

TextStyle& Label::EditStyle() {
  Invalidate();
  return m_style;
}

void Label::Invalidate() {
  m_paragraph.reset();
  m_typeset.reset();
  node()->NoteReachChanged();
  if (box().fits(kHorizontal) || box().fits(kVertical)) box().ContentChanged();
}

std::vector<TextRun> Label::Runs() const { return m_literal ? std::vector{TextRun{m_text}} : ParseMarkup(m_text); }

std::string Label::ShownText() const {
  std::string shown;
  for (const TextRun& run : Runs()) shown += run.text;
  return shown;
}

const Paragraph& Label::paragraph() const {
  if (!m_paragraph) m_paragraph.emplace(Runs(), m_style);
  return *m_paragraph;
}

const TextLayout& Label::layout() const {
  // Alpha is applied when drawing, so that a fade does not set the text anew in every frame.
  const Color opaque = color().WithAlpha(1);
  const Rect& rect = box().rect();
  if (!m_typeset || m_typeset->rect != rect || m_typeset->color != opaque) {
    m_typeset = {rect, opaque, paragraph().Set(rect, opaque)};
  }
  return m_typeset->layout;
}

// Glyphs reach past their pen position by about their size, outlines and shadows by their width and offset.
Rect Label::reach() const {
  Rect reach = box().rect();
  if (m_text.empty()) return reach;
  const TextEffects& effects = m_style.effects;
  const float fringe =
      effects.outlineWidth + std::max(std::abs(effects.shadowOffset.x), std::abs(effects.shadowOffset.y));
  for (const PlacedGlyph& glyph : layout().glyphs) {
    const float margin = glyph.size + fringe;
    reach = reach.Union(Rect::FromCorners(glyph.position, glyph.position + Vec2(glyph.size)).Grown(margin));
  }
  return reach;
}

void Label::Draw(DrawList& list, const Paint& inherited) const {
  if (m_text.empty() || alpha() <= 0) return;
  list.DrawGlyphs(layout().glyphs, m_style.effects, OwnPaint(inherited, kWhite.WithAlpha(alpha())), &m_keptGlyphs);
}

}  // namespace orvane::inline engine::ui
