#include "engine/render/renderer.h"

#include "engine/render/camera.h"

namespace orvane::inline engine {

bool Renderer::ShownBy(const Camera* camera) const { return camera && camera->Sees(node()->layer); }

Material& MaterialRenderer::OwnMaterial(size_t slot) {
  if (slot >= materials.size()) materials.resize(slot + 1);
  MaterialPtr& material = materials[slot];
  if (!material) material = materials.front() ? materials.front() : Material::Unlit();
  if (material.use_count() > 1) material = material->Copy();
  return *material;
}

Surface MaterialRenderer::SurfaceOf(size_t slot) const {
  slot = MaterialSlotOf(slot);
  Surface surface = Surface::Of(materials.empty() ? nullptr : materials[slot].get(), overrides);
  surface.color = surface.color * m_color;
  surface.layer = node()->layer;
  return surface;
}

}  // namespace orvane::inline engine
