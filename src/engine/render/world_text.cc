/*
 * Lays out one line of shaped text around the origin in ems, then lets the transform size it, turn
 * it to the camera and put it on the node.
 */
#include "engine/render/world_text.h"

#include "engine/render/view.h"

namespace orvane::inline engine {

void WorldText::Draw(View& view) {
  const auto shaped = ShapeText(text, style);
  std::vector<PlacedGlyph> glyphs;
  Vec2 pen(-shaped->width / 2, -kFontCapHeight / 2);
  for (const ShapedGlyph& glyph : shaped->glyphs) {
    glyphs.push_back({glyph.id, pen + Vec2(glyph.offsetX, glyph.offsetY), 1, m_color});
    pen.x += glyph.advance;
  }
  const Vec3 em = glm::abs(node()->worldScale()) * size;
  DrawList list = view.WorldList();
  // The glyphs are flat, so the matrix has a zero third column.
  list.SetTransform({Vec4(view.right() * em.x, 0), Vec4(view.up() * em.y, 0), Vec4(0), Vec4(node()->position(), 1)});
  list.DrawGlyphs(glyphs, {.outlineWidth = outlineWidth, .outline = outline});
}

}  // namespace orvane::inline engine
