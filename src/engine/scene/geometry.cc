/*
 * Implements the vector, angle, rotation and rectangle helpers, with a defined result for
 * degenerate input such as zero vectors, parallel axes and rectangles that do not meet. Directions
 * go through `DirectionOrZero` and angles through `Wrap`, so the callers here test for zero rather
 * than for NaN.
 */
#include "engine/scene/geometry.h"

#include <glm/gtc/quaternion.hpp>

namespace orvane::inline engine {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class Vector>
Vector DirectionOrZero(Vector v) {
  const float length = glm::length(v);
  return length > kShortestDirection ? v / length : Vector(0);
}

// Rounding noise just below zero would otherwise read as a full turn.
float ReadableAngle(float radians) {
  constexpr float kNoise = 1e-4f;
  const float degrees = ToDegrees(radians);
  return std::abs(degrees) < kNoise ? 0 : Wrap(degrees, 360);
}

}  // namespace

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float Wrap(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can make the result equal `length`, as for a tiny negative value; that counts as 0.
  // So does a `length` of 0, whose NaN fails both tests.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// With length 1, 0.25 gives 0.25 and 1.5 gives 0.5.
float BackAndForth(float value, float length) { return length - std::abs(Wrap(value, 2 * length) - length); }

float ShortestTurn(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
  // -20.
  const float turn = Wrap(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float StepTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 StepTowards(Vec3 from, Vec3 to, float maxStep) {
  return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec2 Normalized(Vec2 v) { return DirectionOrZero(v); }
Vec3 Normalized(Vec3 v) { return DirectionOrZero(v); }

// Unlike an arc cosine, this needs no unit vectors and stays accurate near 0 and 180 degrees.
float AngleBetween(Vec3 a, Vec3 b) { return ToDegrees(std::atan2(Length(Cross(a, b)), Dot(a, b))); }

Quat FromEuler(Vec3 degrees) {
  return AboutAxis(kUp, degrees.y) * AboutAxis(kRight, degrees.x) * AboutAxis(kForward, degrees.z);
}

Vec3 ToEuler(Quat rotation) {
  constexpr float kVertical = 1e-4f;
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vec3 forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  // `level` is not negative, so the pitch lies within 90 degrees of level before wrapping: looking
  // 30 degrees up reads as 330.
  const float pitch = ReadableAngle(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll are the same turn: call it yaw.
  if (level < kVertical) return {pitch, ReadableAngle(std::atan2(-axes[0].z, axes[0].x)), 0};
  // Both arguments of the roll carry the cosine of the pitch as a factor, which is positive here
  // and cancels out.
  return {pitch, ReadableAngle(std::atan2(forward.x, forward.z)), ReadableAngle(std::atan2(axes[0].y, axes[1].y))};
}

Quat AboutAxis(Vec3 axis, float degrees) { return glm::angleAxis(ToRadians(degrees), Normalized(axis)); }

Quat Facing(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero3) return kNoRotation;
  Vec3 x = Normalized(Cross(up, z));
  // `up` is parallel to the view. For a vertical view the substitute is chosen so that x comes out
  // as +x both looking up and looking down.
  if (x == kZero3) x = Normalized(Cross(std::abs(z.y) > 0.5f ? -kForward * z.y : kUp, z));
  return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat Inverse(Quat rotation) { return glm::inverse(rotation); }

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 low = glm::max(min(), other.min());
  // The upper corner is held at or above the lower one, so the size is never negative: spans 0 to
  // 2 and 5 to 6 give width 0 at 5.
  return FromCorners(low, glm::max(low, glm::min(max(), other.max())));
}

}  // namespace orvane::inline engine
