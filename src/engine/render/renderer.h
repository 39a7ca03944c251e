#pragma once

#include <vector>

#include "engine/animation/tintable.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace orvane::inline engine {

class Camera;
class View;

/// What a camera draws, in this order, before the things that are sorted by distance.
enum class DrawStage { Backdrop, Solids, Edges, Ground };

/// A component that is drawn while it is enabled and its node is active. Drawing must not change the scene.
class Renderer : public Component {
 public:
  Renderer() : Component(Drawn{}) {}

  /// Among things that blend, a higher one is drawn over a lower one whatever their distances.
  int sortingOrder = 0;

  /// By default, when the camera's mask has the node's layer. No camera stands for the overlay, which is drawn
  /// after all cameras.
  virtual bool ShownBy(const Camera* camera) const;
  /// Draws what belongs to a stage. Within one, renderers come by sorting order and then in the order of the tree.
  virtual void DrawEarly(View& /*view*/, DrawStage /*stage*/) {}
  /// Draws what blends, after the stages: by sorting order, then from far to near.
  virtual void Draw(View& /*view*/) {}
  /// The place in the world whose distance counts for that.
  virtual Vec3 sortingPoint() const { return node()->position(); }
  /// True for a canvas, which draws the particles below its node in their place among its widgets.
  virtual bool drawsParticlesBelow() const { return false; }
};

/// A renderer whose look comes from materials. Its own colour multiplies theirs; tweens and clips drive that one.
class MaterialRenderer : public Renderer, public Tintable {
 public:
  /// Shared with whoever else holds them. Part k of a mesh takes slot k, or the first when there is none.
  std::vector<MaterialPtr> materials;
  /// Properties for this renderer alone, which win over those of all its materials.
  Properties overrides;

  /// The material of a slot, copied first if it is shared, so that changing it changes only this renderer.
  Material& OwnMaterial(size_t slot = 0);

  Color color() const override { return m_color; }
  void SetColor(Color color) override { m_color = color; }

 protected:
  Surface SurfaceOf(size_t slot = 0) const;
  /// The slot whose material that one shows.
  size_t MaterialSlotOf(size_t slot) const { return slot < materials.size() && materials[slot] ? slot : 0; }

 private:
  // The surface that the properties came to, with what the material and the renderer add.
  Surface Finish(Surface surface, const Material* material) const;

  // What the properties of the first slot's material and the overrides came to, kept while the stamps of both are as
  // they were: a mesh or a picture reads its surface in every frame, and the properties change in few. It lies in the
  // renderer, which drawing reads anyway; most show one material, and the others' slots are read each time.
  struct ReadSurface {
    bool read = false;
    uint64_t materialStamp = 0;
    uint64_t overridesStamp = 0;
    Surface surface;
  };

  Color m_color = kWhite;
  mutable ReadSurface m_read;
};

}  // namespace orvane::inline engine
