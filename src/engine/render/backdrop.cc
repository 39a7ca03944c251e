#include "engine/render/backdrop.h"

#include "engine/render/screen_grid.h"
#include "engine/render/view.h"

namespace orvane::inline engine {

void Backdrop::DrawEarly(View& view, DrawStage stage) {
  if (stage != DrawStage::Backdrop) return;
  const Color tint = SurfaceOf().color;
  const bool opaque = std::min(inner.a, outer.a) * tint.a >= 1;
  const Look look{.inner = inner, .outer = outer, .tint = tint, .center = center, .radius = radius};
  if (look != m_look) {
    m_grid = MakeScreenGrid([&](Vec2 fraction) {
      return Mix(inner, outer, glm::smoothstep(-radius / 3, radius, RadialDistance(fraction, center))) * tint;
    });
    m_area = AreaOf(m_grid.vertices);
    m_look = look;
  }
  // Kept vertices stay as they are until the batches are drawn, which is before this is drawn again.
  view.batcher().AddKeptTriangles({Program::Flat, opaque ? Pass::Replace : Pass::Blend}, m_grid.vertices,
                                  m_grid.indices, m_area);
}

}  // namespace orvane::inline engine
