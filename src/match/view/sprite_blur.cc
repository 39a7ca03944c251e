/*
 * Replaces a picture by a blurred copy in the view of one camera. Each late frame, RTSpriteBlur
 * sets up a hidden camera that renders the picture small through BlurSubject, and fades the
 * original by a colour override. Draw then lays the result over the attached camera's view.
 * ShowSharp undoes both when the blur is off or an input is absent.
 */
#include "match/view/sprite_blur.h"

#include "engine/render/view.h"
#include "match/view/followers.h"

namespace orvane::match {
namespace {

constexpr float kBlurReduction = 8;

/// Draws another node's picture for the camera on its own node, and for no other.
class BlurSubject final : public Renderer {
 public:
  explicit BlurSubject(const Ref<Picture>& picture) : m_picture(picture) {}

  bool ShownBy(const Camera* camera) const override { return m_picture && camera == Get<Camera>(); }
  void Draw(View& view) override {
    // The original is faded for the other cameras.
    const Properties faded = m_picture->overrides;
    // At a mixResult of 1 the override has alpha 0, and the hidden camera would draw an invisible
    // picture. It is put back afterwards for the other cameras.
    m_picture->overrides.Remove(property::kColor);
    m_picture->Draw(view);
    m_picture->overrides = faded;
  }

 private:
  Ref<Picture> m_picture;
};

}  // namespace

void RTSpriteBlur::OnEnabled() {
  if (!spriteRenderer) spriteRenderer = Get<Picture>();
  if (!AttachedCamera) AttachedCamera = Get<Camera>();
}

void RTSpriteBlur::OnLateFrame() {
  if (!AttachedCamera) AttachedCamera = FindSceneCamera();
  if (!spriteRenderer || !AttachedCamera || blurSize <= 0) return ShowSharp();
  UpdateRenderTexture();
  // The two shares add up to 1: a mixResult of 0.25 leaves the original at 0.75 and draws the
  // blurred copy at 0.25.
  spriteRenderer->overrides.Set(property::kColor, kWhite.WithAlpha(1 - mixResult));
}

void RTSpriteBlur::UpdateRenderTexture() {
  if (!_hiddenCamera) {
    _hiddenCamera = AttachedCamera->node()->AddChild("BlurCamera")->Add<Camera>();
    _hiddenCamera->SetEnabled(false);
    _hiddenCamera->node()->Add<BlurSubject>(spriteRenderer);
  }
  // A view of 1366 by 768 gives 170 by 96. The texture is kept until this size changes.
  const Vec2 size = glm::floor(AttachedCamera->pixelSize() / kBlurReduction);
  const Sprite target = _hiddenCamera->target.size() == size ? _hiddenCamera->target : Sprite::RenderTexture(size);
  // The copy must come first, so that the values set below win over the attached camera's.
  _hiddenCamera->settings() = AttachedCamera->settings();
  _hiddenCamera->target = target;
  _hiddenCamera->depth = AttachedCamera->depth - 1;
  _hiddenCamera->layerMask = 0;
  _hiddenCamera->background = kClear;
  _hiddenCamera->post = {.blur = blurSize};
  _hiddenCamera->RequestRender();
}

void RTSpriteBlur::ShowSharp() {
  // Without a hidden camera there is no fade to undo, and the picture's colour override is left
  // alone.
  if (!_hiddenCamera) return;
  std::exchange(_hiddenCamera, nullptr)->node()->Destroy();
  if (spriteRenderer) spriteRenderer->overrides.Remove(property::kColor);
}

void RTSpriteBlur::Draw(View& view) {
  const Rect wholeView = Rect::FromCorners(Vec2(0), AttachedCamera->pixelSize());
  view.ScreenList().DrawSprite(wholeView, _hiddenCamera->target, {.tint = kWhite.WithAlpha(mixResult)});
}

}  // namespace orvane::match
