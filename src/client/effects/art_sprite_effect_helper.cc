#include "client/effects/art_sprite_effect_helper.h"

#include "core/lists.h"

namespace orvane::inline client {

void ApplyMaterial(ui::Image& image, const Material* material) {
  const Surface surface = material ? Surface::Of(material, {}) : Surface();
  image.grey = surface.grey;
  image.overlay = kWhite.WithAlpha(surface.flash);
  image.dissolve = surface.dissolve;
  image.additive = surface.additive;
}

void ArtSpriteEffectHelper::Process() {
  ui::Image* image = Get<ui::Image>();
  if (!image || !enabled()) return;
  image->overlay = overlayColor.WithAlpha(overlayColor.a * overlayAmount);
  image->dissolve = dissolveAmount;
}

void ArtSpriteEffectHelper::ChangeMaterial(int materialNumber) {
  if (!HasIndex(effectMaterials, materialNumber)) return;
  for (ui::Image* image : {Get<ui::Image>(), dice_image.Get()}) {
    if (image) ApplyMaterial(*image, effectMaterials[materialNumber].get());
  }
  Process();
}

void ArtSpriteEffectHelper::OnDisabled() {
  if (ui::Image* image = Get<ui::Image>()) ApplyMaterial(*image, nullptr);
}

}  // namespace orvane::inline client
