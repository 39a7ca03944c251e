/*
 * Draws all its numbers from one source per App, which is made on first use from the seed in the
 * options or, without one, from `std::random_device`.
 */
#include "engine/scene/chance.h"

#include <random>

#include "engine/scene/app.h"

namespace orvane::inline engine {
namespace {

PerApp<SeededRandom> appRandom;

template <class Vector>
Vector RandomInUnitBall() {
  // Points of the surrounding square or cube are redrawn until one falls inside, which keeps the
  // spread even; about 79% of tries pass in 2D and 52% in 3D.
  Vector point(0);
  do {
    for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = RandomFloat(-1, 1);
  } while (Length(point) > 1);
  return point;
}

}  // namespace

IRandomNumbers& AppRandom() {
  if (SeededRandom* source = appRandom.Find()) return *source;
  const std::optional<uint32_t> seed = App::Current().options().seed;
  return appRandom.Emplace(seed ? *seed : std::random_device()());
}

int RandomInt(int min, int maxExclusive) {
  return maxExclusive <= min ? min : AppRandom().GetRandomNumber(min, maxExclusive);
}

float RandomFloat(float from, float to) {
  constexpr int kSteps = 1 << 24;  // as fine as a float is below 1
  return Mix(from, to, static_cast<float>(RandomInt(0, kSteps)) / kSteps);
}

Vec2 RandomInCircle() { return RandomInUnitBall<Vec2>(); }

Vec3 RandomInSphere() { return RandomInUnitBall<Vec3>(); }

}  // namespace orvane::inline engine
