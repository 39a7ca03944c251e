/*
 * Resolves the look of a renderer from its materials, overrides and own colour, and gives out
 * materials that can be changed without affecting other holders.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"

namespace orvane::inline engine {

bool Renderer::ShownBy(const Camera* camera) const { return camera && camera->Sees(node()->layer); }

Material& MaterialRenderer::OwnMaterial(size_t slot) {
  if (slot >= materials.size()) materials.resize(slot + 1);
  MaterialPtr& material = materials[slot];
  // An empty slot starts from the first material; the shared pointer then counts at least two
  // holders, so the next line copies it.
  if (!material) material = materials.front() ? materials.front() : Material::Unlit();
  if (material.use_count() > 1) material = material->Copy();
  return *material;
}

Surface MaterialRenderer::SurfaceOf(size_t slot) const {
  // Never a stamp, which counts up from 1.
  constexpr uint64_t kNoMaterial = ~uint64_t{0};
  slot = MaterialSlotOf(slot);
  const Material* material = materials.empty() ? nullptr : materials[slot].get();
  if (slot > 0) return Finish(Surface::OfProperties(material, overrides), material);
  const uint64_t materialStamp = material ? material->stamp() : kNoMaterial;
  // Only slot 0 is cached, and read again once either stamp differs.
  if (!m_read.read || m_read.materialStamp != materialStamp || m_read.overridesStamp != overrides.stamp()) {
    m_read = {.read = true,
              .materialStamp = materialStamp,
              .overridesStamp = overrides.stamp(),
              .surface = Surface::OfProperties(material, overrides)};
  }
  return Finish(m_read.surface, material);
}

// Works on a copy at each call, so the flags, texture, colour and layer are current even when the
// cached properties are reused.
Surface MaterialRenderer::Finish(Surface surface, const Material* material) const {
  if (material) {
    surface.lit = material->lit;
    surface.additive = material->additive;
    surface.texture = material->texture;
  }
  surface.color = surface.color * m_color;
  surface.layer = node()->layer;
  return surface;
}

}  // namespace orvane::inline engine
