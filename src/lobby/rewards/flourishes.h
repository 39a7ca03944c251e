#pragma once

#include "client/theme/kit.h"
#include "engine/scene/component.h"

namespace orvane::lobby {

/// Turns its node for as long as it is shown.
class LoadingRot final : public Component {
 public:
  /// Positive is anticlockwise.
  explicit LoadingRot(float degreesPerSecond) : m_speed(degreesPerSecond) {}

 private:
  void OnFrame() override;

  float m_speed;
};

/// Shakes its widget, and leaves it where it was.
class TweenShakeUI final : public Component {
 public:
  float shakeTime = 0.5f;
  Vec3 strength{14, 6, 0};
  int vibrato = 24;

  void Play(Action onEnd = nullptr);
};

/// A short burst over everything else, where something was pressed.
class UIButtonEffect final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Effect/UIButtonEffect";

  static void Create(Node& pressed);

  void Build(theme::Kit& ui);
};

/// The middle of a widget of the scene or of a dialog, in the coordinates of the notice window.
Vec3 PlaceOverNotices(Node& widget);

/// A glow with slowly turning rays, in the middle of its parent. It takes no room.
ui::Item<ui::Box> AddHalo(theme::Kit& ui, float size, Color color = theme::kActionColor);
/// Sparks that fly about so far from the middle of their parent each time they are shown. They start hidden.
ui::Item<ui::Box> AddSparks(theme::Kit& ui, float reach, Color color = theme::kActionColor);
/// Shows an effect from its start, even if it is showing.
void Replay(const Ref<Node>& effect);

}  // namespace orvane::lobby
