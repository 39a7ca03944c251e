#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "engine/scene/geometry.h"
#include "engine/scene/node.h"

namespace orvane::lobby {

/// Gives a scene its light and a camera that looks down a little on the origin. What stands there keeps its place
/// among the widgets at any size of window.
void AddShowcaseCamera(Node& scene);
/// A round stand whose top is at the height of its node.
Node* AddPodium(Node& parent, float radius, Color color);
/// A chest with the triggers "Spawn" and "BoxOpen".
Animator* AddChestModel(Node& parent, int32_t artIndex);

/// What a figure on show does with the pointer of one frame, in screen points.
struct FigureTouch {
  /// A press that lands on no widget while input is on.
  std::function<void(Vec2)> press;
  /// A press on a widget, or while input is shut off, which is nobody's touch of the figure.
  std::function<void()> cancel;
  std::function<void(Vec2)> held;
  std::function<void(Vec2)> release;
};
void FollowFigureTouch(const FigureTouch& touch);

}  // namespace orvane::lobby
