#pragma once

#include <optional>
#include <vector>

#include "client/widgets/scene_follower.h"
#include "engine/render/camera.h"

namespace orvane::match {

/// The camera that shows the board, or outside a match the first that draws.
Camera* FindSceneCamera();

/// Keeps a widget over a node of the world.
class FollowTransform2D final : public Component, public SceneFollower {
 public:
  Ref<Node> target;
  Vec2 localOffset{0};

  void ChangeWorldCam(Camera* camera) { m_worldCamera = camera; }
  const Node* followed() const override { return target.Get(); }

 private:
  void OnLateFrame() override;

  Ref<Camera> m_worldCamera;
};

/// Pushes a widget back inside its canvas, and out from under the widgets of that canvas that it must leave clear.
class InnerRectCamera final : public Component {
 public:
  void SetBasicLocalPosition(Vec3 basicPosition) { m_basicLocalPosition = basicPosition; }
  /// While `other` is shown, the widget goes round it by the shortest way that stays inside the canvas.
  void KeepClearOf(Node* other) { m_keepClearOf.emplace_back(other); }

 private:
  void OnLateFrame() override;

  std::optional<Vec3> m_basicLocalPosition;
  std::vector<Ref<Node>> m_keepClearOf;
};

/// Points its node's forward at the camera.
class LookAtCamera final : public Component {
 public:
  /// The parts of that direction which count.
  bool x = true;
  bool y = true;
  bool z = true;
  Ref<Camera> targetCamera;

 private:
  void OnLateFrame() override;
};

/// Turns the top of something flat to the camera.
class ART_Billboard final : public Component {
  void OnLateFrame() override;

  Ref<Camera> m_Camera;
};

}  // namespace orvane::match
