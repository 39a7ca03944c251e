#pragma once

#include <array>

#include "engine/render/camera.h"
#include "engine/scene/singleton.h"
#include "engine/ui/canvas.h"

namespace orvane::inline client {

/// The drawing layers that the UI camera and the dialog camera see. A scene's cameras leave them out.
inline constexpr int kUiLayer = 5;
inline constexpr int kDialogLayer = 6;
/// That of the table behind a scene, which has a camera of its own too.
inline constexpr int kBackgroundLayer = 7;
inline constexpr uint32_t kSceneLayers = ~(LayerBit(kUiLayer) | LayerBit(kDialogLayer) | LayerBit(kBackgroundLayer));

/// The root of all screens: three canvases that fill the window, for the scene's own UI, for dialogs and for notices.
/// The first two share their world coordinates, centred on the origin at about 100 canvas units to 1; notices are an
/// overlay. The static readers give none while there is no root.
class UIRoot final : public Singleton<UIRoot> {
 public:
  enum class UIResType { r4_3, r16_9, r16_10, r19_9 };

  static constexpr float kReferenceWidth = 1920;
  static constexpr std::array<float, 3> DisplayHeight{1080, 1200, 1440};
  static constexpr float WideRate = 16.0f / 9;

  static Node* DefaultPanel();
  static Node* DialogPanel();
  static Node* NoticePanel();
  /// Both fill the notice panel.
  static Node* NoticeWindow();
  static Node* NoticeLiveWindow();
  static Camera* UiCamera();
  static Camera* DialogCamera();

  static float DisplayRate();
  static float ScreenRate();
  /// Whether the screen is from 1.7 to 1.8 times as wide as it is high.
  static bool CheckWideRate();

  /// Makes the root if there is none.
  static void WakeUp() { Instance(); }
  /// Destroys whatever is on the default panel.
  static void Lobby();
  /// Shuts every widget off from the pointer, or lets them hear it again.
  static void UpdateEventSystem(bool isEnabled);
  static bool IsEventSystemEnable();

  UIResType UIRestType() const { return m_uiRestType; }
  /// Ten times the screen's ratio, cut to one decimal.
  float resValue() const { return m_resValue; }

 private:
  void OnCreated() override;
  void OnFrame() override;

  Camera* AddCamera(std::string name, int layer, float depth);
  Node* AddPanel(std::string name, Camera* camera, int layer);
  void UIChange();

  Ref<Node> m_defaultPanel;
  Ref<Node> m_dialogPanel;
  Ref<Node> m_noticePanel;
  Ref<Node> m_noticeWindow;
  Ref<Node> m_noticeLiveWindow;
  Ref<Camera> m_uiCamera;
  Ref<Camera> m_dialogCamera;
  Vec2 m_screenSize{0};
  UIResType m_uiRestType = UIResType::r16_9;
  float m_resValue = 0;
};

/// Gives the control on its node another sound than the usual one; an empty key silences it.
struct PressSound final : Component {
  explicit PressSound(std::string soundKey) : soundKey(std::move(soundKey)) {}

  std::string soundKey;
};

/// Puts a widget over a point of the world, by its anchors. `keepOnScreen` pushes it back in from the edges.
void SetWorldPosToUiObject(const Camera* worldCamera, Vec3 worldPos, const Ref<ui::Box>& uiRect,
                           bool keepOnScreen = false);

/// Where a box in the UI's world coordinates lies on the screen.
Rect ChangeBoundWorldToScreen(const Bounds& bounds);

}  // namespace orvane::inline client
