/*
 * Moves scenery without any input: one component walks a figure about in an endless routine, the
 * other turns its node a little each frame.
 */
#include "client/effects/decorations.h"

#include "engine/scene/chance.h"
#include "engine/scene/clock.h"

namespace orvane::inline client {

Routine AlienMove::Wander() {
  while (true) {
    const Vec3 shares{RandomFloat(), RandomFloat(), RandomFloat()};
    // Each axis gets its own share, so any point of the box can come up: from -2 to 4, a share of
    // 0.5 gives 1.
    const Vec3 target = topLeftBound + (bottomRightBound - topLeftBound) * shares;
    node()->SetLocalScale({target.x >= node()->position().x ? 1 : -1, 1, 1});
    co_await WalkTo(target, RandomFloat(minMoveTime, maxMoveTime));
    co_await Seconds(RandomFloat(minWaitTime, maxWaitTime));
  }
}

Routine AlienMove::WalkTo(Vec3 target, float seconds) {
  if (animator) animator->SetBool("IsWalking", true);
  const Vec3 start = node()->position();
  // A walk of 0 seconds skips the loop, so the division below never meets a zero.
  for (float elapsed = 0; elapsed < seconds; elapsed += DeltaTime()) {
    node()->SetPosition(Lerp(start, target, elapsed / seconds));
    co_await NextFrame();
  }
  if (animator) animator->SetBool("IsWalking", false);
}

void Rotate::OnFrame() {
  constexpr float kDegreesPerSecond = 100;
  // Scaling by the frame time keeps the speed even: a frame of 0.02 seconds turns it 2 degrees.
  node()->SetRotation(AboutAxis(kUp, kDegreesPerSecond * DeltaTime()) * node()->rotation());
}

}  // namespace orvane::inline client
