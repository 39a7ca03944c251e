/*
 * Builds the cameras and canvases that the UI hangs on, and keeps them fitted to the window.
 * Creation makes the cameras first, then the panels that draw through them, and last picks a
 * reference height from the screen's ratio; each frame repeats that choice if the size has
 * changed, then plays the sound of a newly pressed control. The static readers look up the
 * existing root, and the free functions at the end convert between world and screen places.
 */
#include "client/widgets/ui_root.h"

#include "client/assets/sound_manager.h"
#include "engine/render/screen.h"
#include "engine/ui/box.h"
#include "engine/ui/control.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input.h"

namespace orvane::inline client {
namespace {

/// Above those of any scene.
constexpr float kUiCameraDepth = 50;
constexpr float kDialogCameraDepth = 60;
constexpr float kCanvasDistance = 100;
// The cameras see 10.8 world units from bottom to top, so a canvas 1080 units high has 100 of them
// to one world unit.
constexpr float kUiHalfHeight = 5.4f;

// Asks for the existing root instead of making one, so a reader called while there is none gets
// null and has no side effect.
template <class T>
T* PartOfRoot(Ref<T> UIRoot::* part) {
  const UIRoot* root = UIRoot::Existing();
  return root ? (root->*part).Get() : nullptr;
}

Node* AddFillingChild(Node& parent, std::string name) {
  Node* child = parent.AddChild(std::move(name));
  ui::Box::Of(*child).Fill();
  return child;
}

// The topmost node under the pointer may be a mere part of a control, such as its caption, so the
// search climbs to the nearest control above it. A sound set on that control replaces the default,
// even when its key is empty.
void SoundPressedControl() {
  const ui::Input& input = ui::Input::Current();
  const Node* hit = input.justPressed() ? ui::TopHit(input.pointer()) : nullptr;
  const ui::Control* control = hit ? hit->FindAbove<ui::Control>() : nullptr;
  if (!control || !control->pressed()) return;
  if (const PressSound* own = control->Get<PressSound>()) {
    if (!own->soundKey.empty()) PlaySFX(own->soundKey);
    return;
  }
  PlaySFX(control->Get<ui::Button>() ? "ButtonClick_1" : "ButtonClick_2");
}

}  // namespace

Node* UIRoot::DefaultPanel() { return PartOfRoot(&UIRoot::m_defaultPanel); }
Node* UIRoot::DialogPanel() { return PartOfRoot(&UIRoot::m_dialogPanel); }
Node* UIRoot::NoticePanel() { return PartOfRoot(&UIRoot::m_noticePanel); }
Node* UIRoot::NoticeWindow() { return PartOfRoot(&UIRoot::m_noticeWindow); }
Node* UIRoot::NoticeLiveWindow() { return PartOfRoot(&UIRoot::m_noticeLiveWindow); }
Camera* UIRoot::UiCamera() { return PartOfRoot(&UIRoot::m_uiCamera); }
Camera* UIRoot::DialogCamera() { return PartOfRoot(&UIRoot::m_dialogCamera); }

// Reference units per screen pixel by height: a screen 2160 pixels high gives 1080 / 2160 = 0.5.
float UIRoot::DisplayRate() { return DisplayHeight[0] / Screen::Current().size.y; }
float UIRoot::ScreenRate() { return Screen::Current().aspect(); }
bool UIRoot::CheckWideRate() { return std::trunc(ScreenRate() * 10) == std::trunc(WideRate * 10); }

void UIRoot::Lobby() {
  if (Node* panel = DefaultPanel()) panel->DestroyChildren();
}

void UIRoot::UpdateEventSystem(bool isEnabled) {
  if (HasInstance()) ui::Input::Current().enabled = isEnabled;
}

bool UIRoot::IsEventSystemEnable() { return HasInstance() && ui::Input::Current().enabled; }

void UIRoot::OnCreated() {
  m_uiCamera = AddCamera("UiCamera", kUiLayer, kUiCameraDepth);
  m_dialogCamera = AddCamera("DialogCamera", kDialogLayer, kDialogCameraDepth);
  m_defaultPanel = AddPanel("DefaultPanel", m_uiCamera.Get(), kUiLayer);
  m_dialogPanel = AddPanel("DialogPanel", m_dialogCamera.Get(), kDialogLayer);
  m_noticePanel = AddPanel("NoticePanel", nullptr, kUiLayer);
  m_noticeWindow = AddFillingChild(*m_noticePanel, "NoticeWindow");
  m_noticeLiveWindow = AddFillingChild(*m_noticePanel, "NoticeLiveWindow");
  // A root that went in a soft restart may have left the pointer shut off.
  UpdateEventSystem(true);
  // Comes after the panels, because it sets up the canvases that it finds below the root; one
  // added later is not reached until the next change of size.
  UIChange();
}

void UIRoot::OnFrame() {
  if (m_screenSize != Screen::Current().size) UIChange();
  SoundPressedControl();
}

Camera* UIRoot::AddCamera(std::string name, int layer, float depth) {
  Camera* camera = node()->AddChild(std::move(name))->Add<Camera>();
  // The camera stands back by the same distance at which its canvas is placed before it, which
  // puts the canvas on the plane through the root's origin. Change both together.
  camera->node()->SetLocalPosition(-kForward * kCanvasDistance);
  camera->orthographic = true;
  camera->halfHeight = kUiHalfHeight;
  camera->layerMask = LayerBit(layer);
  camera->depth = depth;
  return camera;
}

Node* UIRoot::AddPanel(std::string name, Camera* camera, int layer) {
  return Node::Create(std::move(name), node(), [&](Node& panel) {
    panel.layer = layer;
    ui::Canvas& canvas = *panel.Add<ui::Canvas>();
    // Without a camera the canvas becomes an overlay, as the notice panel needs.
    canvas.space = camera ? ui::Canvas::Space::Camera : ui::Canvas::Space::Overlay;
    canvas.camera = camera;
    canvas.distance = kCanvasDistance;
  });
}

void UIRoot::UIChange() {
  m_screenSize = Screen::Current().size;
  // Cut, not rounded, to one decimal: 1920 by 1080 gives 17.7, and a 5:3 screen gives 16.6, which
  // just reaches the limit for r16_9 below.
  m_resValue = std::trunc(ScreenRate() * 100) / 10;
  // The limits are tested from wide to narrow, and the first that fits wins: 2400 by 1080 gives
  // 22.2 and r19_9, 1920 by 1200 gives 16 and r16_10, 1024 by 768 gives 13.3 and r4_3 with a
  // height of 1440.
  const auto [type, height] = m_resValue >= 20      ? std::pair(UIResType::r19_9, DisplayHeight[0])
                              : m_resValue >= 16.6f ? std::pair(UIResType::r16_9, DisplayHeight[0])
                              : m_resValue >= 16    ? std::pair(UIResType::r16_10, DisplayHeight[1])
                                                    : std::pair(UIResType::r4_3, DisplayHeight[2]);
  m_uiRestType = type;
  for (ui::Canvas* canvas : node()->FindAllBelow<ui::Canvas>(Search::kAll)) {
    canvas->referenceSize = {kReferenceWidth, height};
    canvas->FitToScreen();
  }
}

void SetWorldPosToUiObject(const Camera* worldCamera, Vec3 worldPos, const Ref<ui::Box>& uiRect, bool keepOnScreen) {
  if (!worldCamera || !uiRect) return;
  Vec2 anchor = worldCamera->WorldToViewport(worldPos);
  // The widget has to be moved before it is measured, since the corners read below depend on its
  // anchors.
  uiRect->SetAnchors(anchor, anchor);
  if (!keepOnScreen) return;

  const Vec2 screen = Screen::Current().size;
  const Vec2 low = ui::LocalToScreen(*uiRect->node(), uiRect->rect().min()) / screen;
  const Vec2 high = ui::LocalToScreen(*uiRect->node(), uiRect->rect().max()) / screen;
  // Corners are fractions of the screen, so a left edge at -0.05 moves the anchor right by 0.05,
  // and a right edge at 1.1 moves it left by 0.1. The shift is exact only under a parent that
  // fills the screen.
  anchor += glm::max(-low, 0.0f) - glm::max(high - 1.0f, 0.0f);
  uiRect->SetAnchors(anchor, anchor);
}

Rect ChangeBoundWorldToScreen(const Bounds& bounds) {
  const Camera* camera = UIRoot::UiCamera();
  return camera ? Rect::FromCorners(camera->WorldToScreen(bounds.min()), camera->WorldToScreen(bounds.max())) : Rect();
}

}  // namespace orvane::inline client
