#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace orvane::match {

/// Fades the camera on its node out to a veil and switches it off, or the other way round. It draws the veil itself.
class CameraFade final : public Renderer {
 public:
  /// Runs at the end of every fade-in.
  Action onAction;

  CameraFade();

  Camera* GetCamera() const { return Get<Camera>(); }
  /// Ends at once for a camera that is off.
  void StartFadeOut(float time, Action onEnd);
  void StartFadeIn(float time, Action onEnd);

  bool ShownBy(const Camera* camera) const override;
  void Draw(View& view) override;

 private:
  Routine CallStartFade(float targetAlpha, float time, Action onEnd);

  float m_alpha = 0;
};

}  // namespace orvane::match
