#pragma once

#include <deque>

#include "engine/render/renderer.h"

namespace orvane::inline engine {

/// A ribbon through points of the world that faces the camera.
class LineStrip : public MaterialRenderer {
 public:
  std::vector<Vec3> points;
  float width = 0.1f;

  void Draw(View& view) override;
};

/// A ribbon along the way that its node has come, which thins and fades with age. It starts afresh when enabled.
class Trail : public MaterialRenderer {
 public:
  float seconds = 0.3f;
  float width = 0.2f;

  void Clear() { m_marks.clear(); }
  void Draw(View& view) override;

 private:
  struct Mark {
    Vec3 position;
    float time;
  };

  void OnLateFrame() override;
  void OnDisabled() override { Clear(); }

  // Oldest first.
  std::deque<Mark> m_marks;
};

}  // namespace orvane::inline engine
