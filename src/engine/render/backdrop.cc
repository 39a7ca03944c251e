#include "engine/render/backdrop.h"

#include "engine/render/screen_grid.h"
#include "engine/render/view.h"

namespace orvane::inline engine {

void Backdrop::DrawEarly(View& view, DrawStage stage) {
  if (stage != DrawStage::Backdrop) return;
  const Color tint = SurfaceOf().color;
  const bool opaque = std::min(inner.a, outer.a) * tint.a >= 1;
  AddScreenGrid(view.batcher(), {Program::Flat, opaque ? Pass::Replace : Pass::Blend}, [&](Vec2 fraction) {
    return Mix(inner, outer, glm::smoothstep(-radius / 3, radius, RadialDistance(fraction, center))) * tint;
  });
}

}  // namespace orvane::inline engine
