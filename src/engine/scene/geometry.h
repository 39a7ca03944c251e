#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

// Space is left-handed: +x right, +y up, +z forward. Angles are degrees, and a positive yaw turns +z towards +x.
namespace orvane::inline engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kZero3{0, 0, 0};
inline constexpr Vec3 kOne3{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float ToRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float ToDegrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// The point `t` of the way from `from` to `to`, going on beyond either end.
template <class T>
constexpr T Mix(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// Like `Mix`, but stays between the two ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return Mix(from, to, Clamp01(t));
}

/// Where `value` lies between the ends, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// `value` wrapped into [0, length).
float Wrap(float value, float length);
/// Rises from 0 to `length` and falls again as `value` grows.
float BackAndForth(float value, float length);
/// The shortest turn between two angles, in (-180, 180].
float ShortestTurn(float from, float to);
float StepTowards(float from, float to, float maxStep);
Vec3 StepTowards(Vec3 from, Vec3 to, float maxStep);

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
/// The direction of `v`, or zero when it is too short to have one.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
float AngleBetween(Vec3 a, Vec3 b);

/// Rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(Vec3 degrees);
/// The angles of `FromEuler`, each in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AboutAxis(Vec3 axis, float degrees);
/// The rotation that turns +z to `forward`; none for a zero direction.
Quat Facing(Vec3 forward, Vec3 up = kUp);
Quat Inverse(Quat rotation);
/// Turns the shorter way round; `t` is clamped.
Quat Slerp(Quat from, Quat to, float t);
/// The matrix that scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// An upright rectangle, given by its corner with the smallest coordinates and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).empty(); }
  Rect Intersection(const Rect& other) const;
  /// The smallest rectangle that holds both, even where one of them is empty.
  Rect Union(const Rect& other) const {
    return FromCorners(glm::min(min(), other.min()), glm::max(max(), other.max()));
  }
  /// Larger by `margin` on every side.
  Rect Grown(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
  bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; `extents` is half its size.
struct Bounds {
  Vec3 center = kZero3;
  Vec3 extents = kZero3;

  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }
  bool operator==(const Bounds&) const = default;
};

/// A half-line from `origin` along the unit vector `direction`.
struct Ray {
  Vec3 origin = kZero3;
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace orvane::inline engine
