#include "engine/ui/reach.h"

#include <algorithm>

#include "engine/animation/particles.h"
#include "engine/ui/widget.h"

namespace orvane::inline engine::ui {
namespace {

/// Whether the child's plane is its parent's, so that what lies in it lies where its rectangle does in the parent's.
bool InParentPlane(const Node& child) {
  const Quat turn = child.localRotation();
  return child.localPosition().z == 0 && turn.x == 0 && turn.y == 0;
}

Rect Placed(const Mat4& matrix, const Rect& rect) {
  const auto corner = [&](Vec2 point) { return Vec2(matrix * Vec4(point, 0, 1)); };
  const Vec2 a = corner(rect.min()), b = corner(rect.max()), c = corner({rect.x, rect.max().y}),
             d = corner({rect.max().x, rect.y});
  return Rect::FromCorners(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

std::optional<Rect> FindReach(const Node& node) {
  const Box* box = node.Get<Box>();
  if (!box) return std::nullopt;
  Rect reach = box->rect();
  for (const Component* component : node.components()) {
    if (typeid(*component) == typeid(ParticleSystem)) return std::nullopt;
    if (const auto* widget = dynamic_cast<const Widget*>(component)) reach = reach.Union(widget->reach());
  }
  // Every active child is looked at, even once the answer is none, so that each keeps its reach and a change below it
  // reaches this node again.
  bool bounded = true;
  for (const Node* child : node.children()) {
    if (!child->active()) continue;
    const std::optional<Rect> below = ReachOf(*child);
    bounded = bounded && below && InParentPlane(*child);
    if (bounded) reach = reach.Union(Placed(child->localMatrix(), *below));
  }
  return bounded ? std::optional(reach) : std::nullopt;
}

}  // namespace

std::optional<Rect> ReachOf(const Node& node) {
  if (!node.reachKept()) node.KeepReach(FindReach(node));
  return node.keptReach();
}

}  // namespace orvane::inline engine::ui
