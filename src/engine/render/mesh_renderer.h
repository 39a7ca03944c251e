#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace orvane::inline engine {

/// Draws a mesh at its node: `node->Add<MeshRenderer>(Mesh::Slab({2, 0.4f, 2}), Material::Lit(green))`.
/// One that is textured, additive, dissolving or not fully opaque blends, and hides nothing that is drawn later.
class MeshRenderer : public MaterialRenderer {
 public:
  MeshPtr mesh;

  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, MaterialPtr material);

  void DrawEarly(View& view, DrawStage stage) override;
  void Draw(View& view) override;

 private:
  class Pose;

  // Shared only so that Pose can stay undefined here.
  std::shared_ptr<Pose> m_pose;
  // Whether it holds this camera's pose, from the stage of the solids until it has been drawn.
  bool m_posed = false;
};

}  // namespace orvane::inline engine
