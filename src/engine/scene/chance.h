#pragma once

#include <cstdint>

#include "core/random.h"
#include "engine/scene/geometry.h"

// The App's own random numbers, for looks and for whatever else need not agree between clients. Never for the rules.
namespace orvane::inline engine {

/// In [min, maxExclusive); `min` when that is empty.
int RandomInt(int min, int maxExclusive);
/// Between the two, in either order.
float RandomFloat(float from = 0, float to = 1);
Vec2 RandomInCircle();
Vec3 RandomInSphere();

/// The same source in the form that `Shuffle` and `PickRandom` take.
IRandomNumbers& AppRandom();

template <class List>
void Shuffle_GlobalRandom(List& list) {
  Shuffle(list, AppRandom());
}

}  // namespace orvane::inline engine
