#pragma once

#include <optional>

#include "engine/scene/geometry.h"

namespace orvane::inline engine {

/// Lays a passing change over a value that others may set meanwhile, as layout or a tween does with a position.
class Overlay {
 public:
  /// The value without the change: `current` itself, unless that is still what `Shown` last heard.
  Vec3 Beneath(Vec3 current) {
    if (current != m_shown) m_beneath = current;
    return m_beneath;
  }
  void Shown(Vec3 value) { m_shown = value; }

 private:
  Vec3 m_beneath = kZero3;
  std::optional<Vec3> m_shown;
};

}  // namespace orvane::inline engine
