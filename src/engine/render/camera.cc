/*
 * Converts between the world and a camera's picture, and finds the cameras that draw. Points pass
 * through the camera's own space, where the height seen at their distance scales them to viewport
 * units, and the pixel size turns those into screen points. The node's position and rotation count
 * here, its scale does not.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "core/lists.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace orvane::inline engine {

std::vector<Camera*> Camera::All() {
  // Among what drawing looks for, which is a small part of the scene: a tap on the board would walk all of it
  // otherwise.
  std::vector<Camera*> cameras;
  for (Component* component : Scene::Current().FindAllDrawn()) {
    Camera* camera = dynamic_cast<Camera*>(component);
    if (camera && camera->activeAndEnabled()) cameras.push_back(camera);
  }
  // Stable, so that cameras of equal depth keep the order in which the scene gave them.
  StableSort(cameras, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

Vec2 Camera::pixelSize() const { return target ? target.size() : Screen::Current().size; }

float Camera::HeightSeenAt(float distance) const {
  // At 60 degrees and a distance of 10 this is 20 * tan(30 degrees), about 11.5.
  return 2 * (orthographic ? halfHeight : distance * std::tan(ToRadians(fieldOfView / 2)));
}

Mat4 Camera::WorldToClip() const {
  const float halfWidth = halfHeight * aspect();
  const Mat4 projection =
      orthographic ? glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearDistance, farDistance)
                   : glm::perspectiveLH_NO(ToRadians(fieldOfView), aspect(), nearDistance, farDistance);
  const Quat unturn = Inverse(node()->rotation());
  return projection * ComposeMatrix(unturn * -node()->position(), unturn, kOne3);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 local = Inverse(node()->rotation()) * (world - node()->position());
  const float height = HeightSeenAt(local.z);
  // A perspective camera's view shrinks to a point at distance 0, and the divisions below would
  // have no result.
  if (height == 0) return {0.5f, 0.5f, local.z};
  return {local.x / (height * aspect()) + 0.5f, local.y / height + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  const float height = HeightSeenAt(viewport.z);
  const Vec3 local((viewport.x - 0.5f) * height * aspect(), (viewport.y - 0.5f) * height, viewport.z);
  return node()->position() + node()->rotation() * local;
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(pixelSize(), 1); }

Vec3 Camera::ScreenToWorld(Vec3 screen) const { return ViewportToWorld(screen / Vec3(pixelSize(), 1)); }

Ray Camera::ScreenRay(Vec2 screen) const {
  // Two points under the same pixel suit both projections: the rays fan out from a perspective
  // camera and run parallel from an orthographic one.
  const Vec3 origin = ScreenToWorld({screen, nearDistance});
  return {origin, Normalized(ScreenToWorld({screen, farDistance}) - origin)};
}

}  // namespace orvane::inline engine
