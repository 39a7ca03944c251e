#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace orvane::lobby {

/// Gives a scene its light and a camera that looks down a little on the origin. What stands there keeps its place
/// among the widgets at any size of window.
void AddShowcaseCamera(Node& scene);
/// A round stand whose top is at the height of its node.
Node* AddPodium(Node& parent, float radius, Color color);
/// A chest with the triggers "Spawn" and "BoxOpen".
Animator* AddChestModel(Node& parent, int32_t artIndex);

}  // namespace orvane::lobby
