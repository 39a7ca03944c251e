#pragma once

#include "engine/animation/clip.h"
#include "engine/render/picture.h"

// The figures of the board (heroes, monsters, forts) are pictures that act by squashing, leaning and hopping. They all
// have the same two nodes, so the same clips serve them. The clips carry no events; add those that the figure needs.

namespace orvane::match::figure {

/// Clips move this node, which is a child of the animator's. Its forward is where the figure lunges.
inline constexpr const char* kBody = "Body";
/// Below the body; clips lean, squash and tint it.
inline constexpr const char* kPicture = "Picture";

/// Adds the two nodes below `model`, which is where the animator goes and where the shadow lies.
Picture* AddBody(Node& model, Sprite sprite, float height);

/// The share of a lunge, a cast or a hop at which it has its effect.
inline constexpr float kClimax = 0.55f;

/// Loops. It also undoes any tint that another clip has left.
Clip Breathe(float seconds = 1.6f);
/// Loops.
Clip Sway(float seconds = 1.2f);
/// Loops.
Clip Trot(float seconds = 0.32f);
Clip Hop(float seconds = 0.4f, float height = 0.5f);
Clip Lunge(float seconds = 0.8f, float reach = 1.1f);
Clip Cast(float seconds = 1.0f);
/// Its effect is at its start.
Clip Flinch(float seconds = 0.5f);
Clip Cheer(float seconds = 1.2f);
/// Grows out of the ground.
Clip PopUp(float seconds = 0.5f);
/// Ends lying on its side.
Clip Topple(float seconds = 0.9f);
/// Backs away and ends unseen.
Clip Flee(float seconds = 0.8f);

}  // namespace orvane::match::figure
