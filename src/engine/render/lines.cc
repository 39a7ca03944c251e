/*
 * Both ribbons turn points into a strip and leave the mesh to `View::DrawStrip`. A trail gathers
 * its points in `OnLateFrame` and works out their age anew in each `Draw`.
 */
#include "engine/render/lines.h"

#include "engine/render/view.h"

namespace orvane::inline engine {

void LineStrip::Draw(View& view) {
  std::vector<View::StripPoint> strip;
  for (const Vec3& point : points) strip.push_back({point, width, kWhite});
  view.DrawStrip(strip, SurfaceOf());
}

void Trail::OnLateFrame() {
  while (!m_marks.empty() && GameTime() - m_marks.front().time >= seconds) m_marks.pop_front();
  const Vec3 position = node()->position();
  if (m_marks.empty() || Distance(m_marks.back().position, position) > width / 4)
    m_marks.push_back({position, GameTime()});
}

void Trail::Draw(View& view) {
  std::vector<View::StripPoint> strip;
  for (const Mark& mark : m_marks) {
    // With `seconds` at 0.3, a mark 0.1 old has 2/3 left, in width and alpha.
    const float left = 1 - InverseLerp(0, seconds, GameTime() - mark.time);
    strip.push_back({mark.position, width * left, kWhite.WithAlpha(left)});
  }
  view.DrawStrip(strip, SurfaceOf());
}

}  // namespace orvane::inline engine
