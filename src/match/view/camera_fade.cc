/*
 * Fades the picture of a camera to a plain colour and back by drawing a veil over it. Both fades
 * run through `CallStartFade`, which moves the shared `m_alpha` that `ShownBy` and `Draw` read.
 */
#include "match/view/camera_fade.h"

#include "client/theme/style.h"
#include "engine/animation/tween.h"
#include "engine/render/view.h"

namespace orvane::match {
namespace {

constexpr int kVeilSortingOrder = 30000;

}  // namespace

CameraFade::CameraFade() { sortingOrder = kVeilSortingOrder; }

void CameraFade::StartFadeOut(float time, Action onEnd) {
  const Ref<Camera> camera = GetCamera();
  // With no camera to fade, the caller is still told of the end, at once.
  if (!camera || !camera->activeAndEnabled()) return onEnd();
  m_alpha = 0;
  StartRoutine(CallStartFade(1, time, {camera, [this, camera, onEnd] {
                                         // The veil goes as the camera is switched off;
                                         // `StartFadeIn` switches it on again.
                                         m_alpha = 0;
                                         camera->SetEnabled(false);
                                         onEnd();
                                       }}));
}

void CameraFade::StartFadeIn(float time, Action onEnd) {
  Camera* camera = GetCamera();
  if (camera) camera->SetEnabled(true);
  // The camera is already on here, so skipping the fade still leaves the picture visible.
  if (!camera || !active()) return onEnd();
  m_alpha = 1;
  StartRoutine(CallStartFade(0, time, {this, [this, onEnd] {
                                         onAction();
                                         onEnd();
                                       }}));
}

Routine CameraFade::CallStartFade(float targetAlpha, float time, Action onEnd) {
  // The starting alpha stands for one frame before the tween moves it.
  co_await NextFrame();
  co_await TweenValue(
      {this, "alpha"}, [this] { return m_alpha; }, [this](float alpha) { m_alpha = alpha; }, targetAlpha, time);
  onEnd();
}

bool CameraFade::ShownBy(const Camera* camera) const { return m_alpha > 0 && camera && camera == GetCamera(); }

void CameraFade::Draw(View& view) {
  view.ScreenList().DrawBox(Rect::FromCorners(Vec2(0), view.camera()->pixelSize()),
                            {.fill = theme::kWellColor.WithAlpha(m_alpha)});
}

}  // namespace orvane::match
