#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace orvane::inline client {

/// Gives an image what a flat picture can take of a material: its grey, flash, dissolve and blending. None clears them.
void ApplyMaterial(ui::Image& image, const Material* material);

/// Flashes and burns away the image on its node. Disabled, it leaves the image plain.
class ArtSpriteEffectHelper final : public Component {
 public:
  std::vector<MaterialPtr> effectMaterials;
  /// A second image that changes its material with the first.
  Ref<ui::Image> dice_image;

  float overlayAmount = 0;
  Color overlayColor = kWhite;
  /// 0 is whole and 1 is gone.
  float dissolveAmount = 0;

  /// Shows the values now, rather than at the end of the frame.
  void Process();
  void ChangeMaterial(int materialNumber);

 private:
  void OnLateFrame() override { Process(); }
  void OnDisabled() override;
};

}  // namespace orvane::inline client
