#pragma once

#include "engine/scene/geometry.h"

namespace orvane::inline engine {

/// The picture that an App shows. Screen points are its pixels, from the bottom left, +y up.
struct Screen {
  static Screen& Current();

  float aspect() const { return size.x / size.y; }

  /// Kept up to date by the window; without one it stays as it is set.
  Vec2 size{1280, 720};
  /// A taller window shows an enlarged picture of this many lines. 0 sets no limit.
  int maxHeight = 0;
  /// Frames a second. 0 sets no limit.
  int frameCap = 60;
};

}  // namespace orvane::inline engine
