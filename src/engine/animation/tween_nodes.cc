/*
 * Builds the ready-made tweens of nodes and tintable components. A tween is described by a getter,
 * a setter and, where the way is not straight, a shape, and goes to StartTween with an owner and a
 * channel name. World and local variants share a channel, so a new move takes over from an older
 * one in either space; shakes use channels of their own and lay an offset over what the node
 * holds.
 */
#include "engine/animation/overlay.h"
#include "engine/animation/tween.h"
#include "engine/scene/chance.h"

namespace orvane::inline engine {
namespace {

/// One of the vectors that place a node.
struct PlacementAccess {
  const char* channel;
  Vec3 (Node::*get)() const;
  void (Node::*set)(Vec3);
};

constexpr PlacementAccess kWorldPosition{"position", &Node::position, &Node::SetPosition};
constexpr PlacementAccess kLocalPosition{"position", &Node::localPosition, &Node::SetLocalPosition};
constexpr PlacementAccess kWorldEuler{"rotation", &Node::euler, &Node::SetEuler};
constexpr PlacementAccess kLocalEuler{"rotation", &Node::localEuler, &Node::SetLocalEuler};
constexpr PlacementAccess kLocalScale{"scale", &Node::localScale, &Node::SetLocalScale};

using TweenShape = decltype(TweenDrive::shape);

PlacementAccess PositionIn(Space space) { return space == Space::kWorld ? kWorldPosition : kLocalPosition; }

Tween TweenPlacement(Node* node, PlacementAccess access, Vec3 to, float seconds, TweenShape shape = {}) {
  return StartTween({node, access.channel},
                    {[=] { return Vec4((node->*access.get)(), 0); }, [=](Vec4 value) { (node->*access.set)(value); },
                     std::move(shape)},
                    to, seconds);
}

// Reads the whole vector again at each write and replaces one number, so that tweens of the other
// axes can run beside it. The y axis of a position gets the channel "position.y".
Tween TweenCoordinate(Node* node, PlacementAccess access, Axis axis, float to, float seconds) {
  const int index = static_cast<int>(axis);
  const auto set = [=](float coordinate) {
    Vec3 value = (node->*access.get)();
    value[index] = coordinate;
    (node->*access.set)(value);
  };
  return TweenValue(
      {node, std::string(access.channel) + '.' + "xyz"[index]}, [=] { return (node->*access.get)()[index]; }, set, to,
      seconds);
}

TweenShape TurnShape(Turning turning) {
  if (turning == Turning::kAsWritten) return {};
  return [](Vec4 from, Vec4 to, float t) {
    // Adds a turn to the start instead of aiming at the goal's own numbers: 350 to 10 goes by 20
    // and ends at 370, which is the same angle.
    return from + Vec4(ShortestTurn(from.x, to.x), ShortestTurn(from.y, to.y), ShortestTurn(from.z, to.z), 0) * t;
  };
}

// Passes through a at t = 0 and through b at t = 1. The outer points merely shape the slopes
// there; at a it is half of b - before.
Vec3 CatmullRom(Vec3 before, Vec3 a, Vec3 b, Vec3 after, float t) {
  const Vec3 square = 2.0f * before - 5.0f * a + 4.0f * b - after;
  const Vec3 cube = 3.0f * (a - b) + after - before;
  return a + 0.5f * t * (b - before + t * (square + t * cube));
}

// Keyed by the distance travelled, so that the pace is even however the points are spaced.
Curve<Vec3> SplineByDistance(const std::vector<Vec3>& points, int resolution) {
  const int last = static_cast<int>(points.size()) - 1;
  // Beyond the ends, the first or last point stands in for the missing neighbour. There must be at
  // least one point.
  const auto point = [&](int index) { return points[static_cast<size_t>(std::clamp(index, 0, last))]; };
  Curve<Vec3> curve{{0, points.front()}};
  for (int i = 0; i < last; ++i) {
    for (int step = 1; step <= resolution; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(resolution);
      const Vec3 next = CatmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), t);
      // For x at 0, 1 and 10 with one step each, the keys lie at 0, 1 and 10, so half the distance
      // is x = 5 and not the middle point.
      const float travelled = curve.keys.back().time + Distance(curve.keys.back().value, next);
      curve.keys.push_back({travelled, next, Ease::kLinear});
    }
  }
  return curve;
}

Curve<Vec3> ShakeOffsets(const Shake& shake, float seconds) {
  // At a vibrato of 10, 0.5 s gives 5 swings, with keys at 0, 0.2 and so on up to 1. Two is the
  // least that leaves a key between the zeros at both ends.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(shake.vibrato) * seconds));
  Curve<Vec3> offsets{{0, kZero3}};
  // A shake without randomness swings along the diagonal, so that every axis with strength takes part.
  float angle = shake.randomness > 0 ? RandomFloat(0, 360) : 45;
  for (int i = 1; i < swings; ++i) {
    const float progress = static_cast<float>(i) / static_cast<float>(swings);
    angle += 180 + RandomFloat(-shake.randomness, shake.randomness);
    Vec3 direction(std::cos(ToRadians(angle)), std::sin(ToRadians(angle)), 0);
    // Stretches the longer of x and y to 1, so that strength is the furthest reach along an axis;
    // z, taken from x, stays within it as well.
    direction /= std::max(std::abs(direction.x), std::abs(direction.y));
    direction.z = direction.x * RandomFloat(-1, 1);
    const float fade = shake.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(swings) : 1;
    offsets.keys.push_back({progress, direction * shake.strength * fade});
  }
  offsets.keys.push_back({1, kZero3});
  return offsets;
}

Tween ShakePlacement(Node* node, PlacementAccess access, float seconds, const Shake& shake) {
  // Start and goal are both 0 and ignored by the shape, which reads the offsets instead. These end
  // in zero, so settling puts the node back.
  TweenDrive drive{.get = [] { return Vec4(0); }, .settlesWhenStopped = true};
  drive.shape = [offsets = ShakeOffsets(shake, seconds), snap = shake.snapping](Vec4, Vec4, float t) {
    return Vec4(snap ? glm::round(offsets.At(t)) : offsets.At(t), 0);
  };
  drive.set = [=, overlay = Overlay()](Vec4 offset) mutable {
    // Beneath leaves out the offset of the previous step; otherwise the offsets would pile up on
    // the node.
    const Vec3 value = overlay.Beneath((node->*access.get)()) + Vec3(offset);
    (node->*access.set)(value);
    overlay.Shown(value);
  };
  return StartTween({node, std::string("shake ") + access.channel}, std::move(drive), 0, seconds)
      .SetEase(Ease::kLinear);
}

}  // namespace

Tween MoveTo(NodeArg node, Vec3 position, float seconds) {
  return TweenPlacement(node, kWorldPosition, position, seconds);
}

Tween MoveLocalTo(NodeArg node, Vec3 position, float seconds) {
  return TweenPlacement(node, kLocalPosition, position, seconds);
}

Tween MoveTo(NodeArg node, Axis axis, float coordinate, float seconds) {
  return TweenCoordinate(node, kWorldPosition, axis, coordinate, seconds);
}

Tween MoveLocalTo(NodeArg node, Axis axis, float coordinate, float seconds) {
  return TweenCoordinate(node, kLocalPosition, axis, coordinate, seconds);
}

Tween JumpTo(NodeArg node, Vec3 position, float height, int jumps, float seconds, Space space) {
  const auto arcs = [=](Vec4 from, Vec4 to, float t) {
    if (t == 1) return to;
    // With 2 jumps, t = 0.25 gives a hop of 0.5, the top of the first arc, where 4 * 0.5 * 0.5
    // leaves exactly height. At t = 0.5 the node is back on the line.
    const float hop = Wrap(t * static_cast<float>(std::max(jumps, 1)), 1);
    return Mix(from, to, t) + Vec4(kUp, 0) * (4 * height * hop * (1 - hop));
  };
  return TweenPlacement(node, PositionIn(space), position, seconds, arcs).SetEase(Ease::kLinear);
}

Tween MoveAlong(NodeArg node, std::vector<Vec3> points, float seconds, Space space, int resolution) {
  const auto spline = [=, curve = Curve<Vec3>()](Vec4 from, Vec4, float t) mutable {
    // Waits for the first call, because the starting place is not known when the tween is made.
    // Later calls reuse the curve.
    if (curve.keys.empty()) {
      if (points.empty() || points.front() != Vec3(from)) points.insert(points.begin(), from);
      curve = SplineByDistance(points, std::max(resolution, 1));
    }
    return Vec4(t == 1 ? points.back() : curve.At(t * curve.keys.back().time), 0);
  };
  return TweenPlacement(node, PositionIn(space), kZero3, seconds, spline);
}

Tween ScaleTo(NodeArg node, Vec3 scale, float seconds) { return TweenPlacement(node, kLocalScale, scale, seconds); }

Tween ScaleTo(NodeArg node, float scale, float seconds) { return ScaleTo(node, Vec3(scale), seconds); }

Tween RotateTo(NodeArg node, Vec3 degrees, float seconds, Turning turning) {
  return TweenPlacement(node, kWorldEuler, degrees, seconds, TurnShape(turning));
}

Tween RotateLocalTo(NodeArg node, Vec3 degrees, float seconds, Turning turning) {
  return TweenPlacement(node, kLocalEuler, degrees, seconds, TurnShape(turning));
}

Tween ShakePosition(NodeArg node, float seconds, const Shake& shake) {
  return ShakePlacement(node, kLocalPosition, seconds, shake);
}

Tween ShakeScale(NodeArg node, float seconds, const Shake& shake) {
  return ShakePlacement(node, kLocalScale, seconds, shake);
}

TintArg::TintArg(Component* candidate) {
  if (!candidate) return;
  tintable = dynamic_cast<Tintable*>(candidate);
  if (!tintable) tintable = candidate->Get<Tintable>();
  // Becomes the tween's owner, so that the tween ends with the component whose raw pointer its
  // functions hold.
  component = dynamic_cast<Component*>(tintable);
}

Tween ColorTo(TintArg target, Color color, float seconds) {
  Tintable* tintable = target.tintable;
  return TweenValue(
      {target.component, "color"}, [=] { return tintable->color(); }, [=](Color value) { tintable->SetColor(value); },
      color, seconds);
}

Tween FadeTo(TintArg target, float alpha, float seconds) {
  Tintable* tintable = target.tintable;
  // This channel lies under "color", so a newer ColorTo takes over the alpha as well.
  return TweenValue(
      {target.component, "color.a"}, [=] { return tintable->alpha(); }, [=](float value) { tintable->SetAlpha(value); },
      alpha, seconds);
}

}  // namespace orvane::inline engine
