#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace orvane::inline engine::ui {

/// A box around a node of the 3D scene that the pointer can find, behind all widgets. The pointer handlers on that node
/// or above it get the events.
class HitVolume final : public Component {
 public:
  explicit HitVolume(Vec3 size = kOne3, Vec3 center = kZero3) : size(size), center(center) {}

  /// In the node's own coordinates.
  Vec3 size;
  Vec3 center;

  /// How far along the ray it enters the box.
  std::optional<float> Intersect(const Ray& ray) const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// The widgets under a screen point, from the front to the back.
std::vector<Node*> WidgetsAt(Vec2 screenPoint);
/// The nearest 3D box under a screen point, of the last camera that sees one.
HitVolume* VolumeAt(Vec2 screenPoint);
/// What a press there would land on: the frontmost widget, or else a 3D box, or nothing.
Node* TopHit(Vec2 screenPoint);

}  // namespace orvane::inline engine::ui
