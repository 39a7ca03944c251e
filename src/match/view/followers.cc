#include "match/view/followers.h"

#include "core/lists.h"
#include "engine/scene/scene.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "match/board/in_game_camera.h"
#include "match/scene/orvane_game.h"

namespace orvane::match {
namespace {

/// The air left between a widget and what it goes round, so that two labels never seem to touch.
constexpr float kClearance = 6;

const ui::Box* CanvasBoxAbove(const Node& node) {
  const ui::Canvas* canvas = node.FindAbove<ui::Canvas>();
  return canvas ? canvas->Get<ui::Box>() : nullptr;
}

const ui::Box& SettleLayout(ui::Box& box) {
  if (box.needsLayout()) box.LayoutNow();
  return box;
}

/// The rectangle that a box covers, in the coordinates of its canvas, with its node placed in the world by `toWorld`.
Rect OnCanvas(const ui::Box& box, const ui::Box& canvas, const Mat4& toWorld) {
  const auto corner = [&](Vec2 point) { return Vec2(canvas.node()->ToLocal(Vec3(toWorld * Vec4(point, 0, 1)))); };
  const Vec2 a = corner(box.rect().min());
  const Vec2 b = corner(box.rect().max());
  return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

Rect OnCanvas(const ui::Box& box, const ui::Box& canvas) { return OnCanvas(box, canvas, box.node()->worldMatrix()); }

/// Where a node would be placed in the world at another place in its parent, worked out as the node works out its own.
Mat4 WorldMatrixAt(const Node& node, Vec3 localPosition) {
  const Mat4 local = ComposeMatrix(localPosition, node.localRotation(), node.localScale());
  return node.parent() ? node.parent()->worldMatrix() * local : local;
}

/// The shortest move that takes a rectangle off all the others and keeps it inside the bounds, when two steps find one.
std::optional<Vec2> WayOut(const Rect& shown, const Rect& bounds, const std::vector<Rect>& keepClear) {
  const auto moved = [&](Vec2 way) { return Rect{shown.x + way.x, shown.y + way.y, shown.width, shown.height}; };
  const auto isInside = [&](const Rect& place) {
    return place.x >= bounds.x && place.y >= bounds.y && place.max().x <= bounds.max().x &&
           place.max().y <= bounds.max().y;
  };
  const auto isClear = [&](const Rect& place) {
    return isInside(place) && std::ranges::none_of(keepClear, [&](const Rect& other) { return place.Overlaps(other); });
  };
  // From a place, the four ways off each rectangle that it covers.
  const auto waysOff = [&](Vec2 from) {
    const Rect place = moved(from);
    std::vector<Vec2> ways;
    for (const Rect& other : keepClear) {
      if (!place.Overlaps(other)) continue;
      for (const Vec2& step : {Vec2(other.x - place.max().x, 0), Vec2(other.max().x - place.x, 0),
                               Vec2(0, other.y - place.max().y), Vec2(0, other.max().y - place.y)})
        ways.push_back(from + step);
    }
    return ways;
  };

  if (isClear(shown)) return std::nullopt;
  std::optional<Vec2> shortest;
  const auto consider = [&](Vec2 way) {
    if (isClear(moved(way)) && (!shortest || glm::length(way) < glm::length(*shortest))) shortest = way;
  };
  for (const Vec2& first : waysOff(Vec2(0))) {
    consider(first);
    for (const Vec2& second : waysOff(first)) consider(second);
  }
  return shortest;
}

}  // namespace

Camera* FindSceneCamera() {
  const OrvaneGame* game = Scene::Current().Find<OrvaneGame>();
  if (game && game->gameCamera) return game->gameCamera->camera.Get();
  return ValueAt(Camera::All(), 0);
}

void FollowTransform2D::OnLateFrame() {
  if (!m_worldCamera) m_worldCamera = FindSceneCamera();
  const ui::Box* canvas = CanvasBoxAbove(*node());
  if (!m_worldCamera || !target || !canvas) return;
  const Vec2 viewport = m_worldCamera->WorldToViewport(target->position());
  node()->SetLocalPosition(Vec3((viewport - 0.5f) * canvas->size() + localOffset, 0));
}

void InnerRectCamera::OnLateFrame() {
  ui::Box* own = Get<ui::Box>();
  const ui::Box* canvas = CanvasBoxAbove(*node());
  if (!own || !canvas) return;
  // A label that has just come up counts in this frame, not in the next one, when it would already be seen.
  SettleLayout(*own);
  if (!m_basicLocalPosition) m_basicLocalPosition = node()->localPosition();

  // Seen at its basic place without going there, which would mark the widget moved, and all above it changed, in every
  // frame that it is pushed.
  const Rect bounds = canvas->rect();
  Rect shown = OnCanvas(*own, *canvas, WorldMatrixAt(*node(), *m_basicLocalPosition));
  const Vec2 overhang = glm::min(shown.min() - bounds.min(), 0.0f) + glm::max(shown.max() - bounds.max(), 0.0f);
  shown.x -= overhang.x;
  shown.y -= overhang.y;
  Vec2 shift = -overhang;

  std::vector<Rect> keepClear;
  for (const Ref<Node>& other : m_keepClearOf) {
    if (ui::Box* box = other && other->active() ? other->Get<ui::Box>() : nullptr)
      keepClear.push_back(OnCanvas(SettleLayout(*box), *canvas).Grown(kClearance));
  }
  if (const std::optional<Vec2> way = WayOut(shown, bounds, keepClear)) shift += *way;
  node()->SetLocalPosition(*m_basicLocalPosition + Vec3(shift, 0));
}

void LookAtCamera::OnLateFrame() {
  if (!targetCamera) targetCamera = FindSceneCamera();
  if (!targetCamera || !targetCamera->active()) return;
  node()->SetRotation(Facing((targetCamera->node()->position() - node()->position()) * Vec3(x, y, z)));
}

void ART_Billboard::OnLateFrame() {
  if (!m_Camera) m_Camera = FindSceneCamera();
  if (m_Camera) node()->SetRotation(Facing(m_Camera->node()->up(), m_Camera->node()->forward()));
}

}  // namespace orvane::match
