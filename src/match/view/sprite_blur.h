#pragma once

#include "engine/render/camera.h"
#include "engine/render/picture.h"

namespace orvane::match {

/// Shows a picture blurred: a hidden camera draws it alone and small, and that is laid over the view in its place.
/// It sits beside the picture, or on the camera that shows it.
class RTSpriteBlur final : public Renderer {
 public:
  /// In pixels of the small picture; 0 leaves it sharp.
  float blurSize = 3;
  /// How much of the blurred picture shows instead of the sharp one.
  float mixResult = 1;
  // Without them it takes those of its node, or the scene's camera.
  Ref<Picture> spriteRenderer;
  Ref<Camera> AttachedCamera;

  bool ShownBy(const Camera* camera) const override { return _hiddenCamera && camera == AttachedCamera.Get(); }
  void Draw(View& view) override;

 private:
  void OnEnabled() override;
  void OnLateFrame() override;
  void OnDisabled() override { ShowSharp(); }
  void UpdateRenderTexture();
  void ShowSharp();

  Ref<Camera> _hiddenCamera;
};

using RTSpriteBlurCamera = RTSpriteBlur;

}  // namespace orvane::match
