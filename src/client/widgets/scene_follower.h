#pragma once

#include "engine/scene/node.h"

namespace orvane::inline client {

/// A component that keeps its widget over a node of the scene on the screen, as a name over its hero's head. What looks
/// at the screen as a whole, rather than at one mode's widgets, asks it which node that is.
class SceneFollower {
 public:
  virtual ~SceneFollower() = default;

  /// None while it follows nothing.
  virtual const Node* followed() const = 0;
};

}  // namespace orvane::inline client
