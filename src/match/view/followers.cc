#include "match/view/followers.h"

#include "core/lists.h"
#include "engine/scene/scene.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "match/board/in_game_camera.h"
#include "match/scene/orvane_game.h"

namespace orvane::match {
namespace {

const ui::Box* CanvasBoxAbove(const Node& node) {
  const ui::Canvas* canvas = node.FindAbove<ui::Canvas>();
  return canvas ? canvas->Get<ui::Box>() : nullptr;
}

/// The rectangle that a box covers, in the coordinates of its canvas.
Rect OnCanvas(const ui::Box& box, const ui::Box& canvas) {
  const auto corner = [&](Vec2 point) { return Vec2(canvas.node()->ToLocal(box.node()->ToWorld(Vec3(point, 0)))); };
  const Vec2 a = corner(box.rect().min());
  const Vec2 b = corner(box.rect().max());
  return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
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
  const ui::Box* own = Get<ui::Box>();
  const ui::Box* canvas = CanvasBoxAbove(*node());
  if (!own || !canvas) return;
  if (!m_basicLocalPosition) m_basicLocalPosition = node()->localPosition();
  node()->SetLocalPosition(*m_basicLocalPosition);

  const Rect bounds = canvas->rect();
  Rect shown = OnCanvas(*own, *canvas);
  const Vec2 overhang = glm::min(shown.min() - bounds.min(), 0.0f) + glm::max(shown.max() - bounds.max(), 0.0f);
  shown.x -= overhang.x;
  shown.y -= overhang.y;
  Vec2 shift = -overhang;

  for (const Ref<Node>& other : m_keepClearOf) {
    const ui::Box* box = other && other->active() ? other->Get<ui::Box>() : nullptr;
    if (!box) continue;
    const Rect clear = OnCanvas(*box, *canvas);
    if (!shown.Overlaps(clear)) continue;
    const Vec2 ways[] = {{clear.x - shown.max().x, 0},
                         {clear.max().x - shown.x, 0},
                         {0, clear.y - shown.max().y},
                         {0, clear.max().y - shown.y}};
    std::optional<Vec2> shortest;
    for (const Vec2& way : ways) {
      const Rect moved{shown.x + way.x, shown.y + way.y, shown.width, shown.height};
      const bool staysInside = moved.x >= bounds.x && moved.y >= bounds.y && moved.max().x <= bounds.max().x &&
                               moved.max().y <= bounds.max().y;
      if (staysInside && (!shortest || glm::length(way) < glm::length(*shortest))) shortest = way;
    }
    if (!shortest) continue;
    shown.x += shortest->x;
    shown.y += shortest->y;
    shift += *shortest;
  }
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
