/*
 * Copies a material's surface values onto images, and lays an animated overlay and dissolve over
 * the image on its own node. ChangeMaterial gives both images the new look and then runs Process,
 * which also runs as each frame ends.
 */
#include "client/effects/art_sprite_effect_helper.h"

#include "core/lists.h"

namespace orvane::inline client {

void ApplyMaterial(ui::Image& image, const Material* material) {
  const Surface surface = material ? Surface::Of(material, {}) : Surface();
  image.SetGrey(surface.grey);
  image.SetOverlay(kWhite.WithAlpha(surface.flash));
  image.SetDissolve(surface.dissolve);
  image.SetAdditive(surface.additive);
}

void ArtSpriteEffectHelper::Process() {
  ui::Image* image = Get<ui::Image>();
  if (!image || !enabled()) return;
  // The two strengths multiply: a colour alpha of 0.5 at an amount of 0.5 gives 0.25.
  image->SetOverlay(overlayColor.WithAlpha(overlayColor.a * overlayAmount));
  image->SetDissolve(dissolveAmount);
}

void ArtSpriteEffectHelper::ChangeMaterial(int materialNumber) {
  if (!HasIndex(effectMaterials, materialNumber)) return;
  for (ui::Image* image : {Get<ui::Image>(), dice_image.Get()}) {
    if (image) ApplyMaterial(*image, effectMaterials[materialNumber].get());
  }
  // Replaces the material's flash and dissolve on the node's own image, while `dice_image` keeps
  // those of the material.
  Process();
}

void ArtSpriteEffectHelper::OnDisabled() {
  if (ui::Image* image = Get<ui::Image>()) ApplyMaterial(*image, nullptr);
}

}  // namespace orvane::inline client
