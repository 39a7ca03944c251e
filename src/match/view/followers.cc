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

  const auto onCanvas = [&](Vec2 corner) { return Vec2(canvas->node()->ToLocal(node()->ToWorld(Vec3(corner, 0)))); };
  const Vec2 overhang = glm::min(onCanvas(own->rect().min()) - canvas->rect().min(), 0.0f) +
                        glm::max(onCanvas(own->rect().max()) - canvas->rect().max(), 0.0f);
  node()->SetLocalPosition(*m_basicLocalPosition - Vec3(overhang, 0));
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
