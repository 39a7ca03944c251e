#pragma once

#include "engine/scene/node.h"

namespace orvane::match {

/// Turns a node about the vertical axis only.
inline void TurnTowards(Node& node, Vec3 target) {
  const Vec3 way = target - node.position();
  node.SetRotation(Facing({way.x, 0, way.z}));
}

}  // namespace orvane::match
