#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/widget.h"

namespace orvane::inline engine::ui {

/// Draws the widgets on and below its node, and lets the pointer find them. The topmost canvas of a tree decides where
/// they lie; one further down only lifts its part out of the tree's order and masks, to its own `sortingOrder`.
///
/// A subtree that has not changed since the canvas last drew it, and is drawn in the same place, view, shading and
/// clips, gives the batcher the triangles that it gave then, without a walk: in a frame, only what moves or changes is
/// drawn anew.
class Canvas final : public Renderer {
 public:
  enum class Space : uint8_t {
    /// Over everything that cameras draw. The world coordinates of its nodes are screen pixels.
    Overlay,
    /// Fills the view of `camera`, `distance` in front of it. Without a camera it is an overlay.
    Camera,
    /// Stays where its node is put, and is seen by the cameras that see its layer.
    World,
  };

  Canvas();
  ~Canvas() override;

  Space space = Space::Overlay;
  Ref<Camera> camera;
  float distance = 100;
  /// A canvas that fills the screen is at least this large in its own units, and larger along one axis at most.
  Vec2 referenceSize{1920, 1080};

  /// The enabled and active ones.
  static std::vector<Canvas*> All();
  /// The topmost canvas above this one, or this one.
  const Canvas& root() const;
  /// The camera that shows it; none for an overlay.
  const Camera* viewer() const;
  /// Screen pixels to a unit, when it fills the screen.
  float scaleFactor() const;
  /// Takes the size and place that the fields and the screen call for. It does so by itself in each frame.
  void FitToScreen();

  bool ShownBy(const Camera* candidate) const override;
  void Draw(View& view) override;
  Vec3 sortingPoint() const override;
  bool drawsParticlesBelow() const override { return true; }

 private:
  struct Placement {
    Vec3 center = kZero3;
    Quat rotation = kNoRotation;
    float scale = 0;

    bool operator==(const Placement&) const = default;
  };

  /// What it drew in its last two draws.
  struct Drawings;

  void OnEnabled() override;
  void OnDisabled() override;

  Placement m_placement;
  Mat4 m_placedAt{1};
  std::unique_ptr<Drawings> m_drawings;
};

/// The line of sight through a screen point, for a camera or, with none, for the overlay.
Ray SightLine(const Camera* camera, Vec2 screenPoint);
/// Where a ray meets the plane of a node, in the node's coordinates. Nothing when the node is edge-on or flattened.
std::optional<Vec2> MeetPlane(const Node& node, const Ray& ray);
/// The same for a plane placed by a matrix from its coordinates to the world's.
std::optional<Vec2> MeetPlane(const Mat4& placedAt, const Ray& ray);

/// The point of a UI node's plane that is seen at a screen point, in the node's coordinates.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint);
/// Where a point of a UI node is seen on the screen.
Vec2 LocalToScreen(const Node& node, Vec2 localPoint = Vec2(0));

}  // namespace orvane::inline engine::ui
