#pragma once

#include "client/theme/kit.h"

namespace orvane::match {

/// Counts the label on its node from one number to another.
class TextUpDownCounter final : public Component {
 public:
  void StartCount(int startValue, int endValue, float duration, Action onEnd);
};

/// Trails a falling bar, to show how much has just been lost. When that bar wraps to its next line, so does this.
class FollowSlider final : public Component {
 public:
  Ref<ui::Slider> targetSlider;
  float followDelay = 0.2f;
  float followSpeed = 0.1f;
  float followAccel = 1;
  Action onReverseFollow;

  float FollowSliderValue() const { return Get<ui::Slider>()->value(); }
  /// Until it has caught up.
  void AddFollowAccel(float value) { m_chase.addAccel += value; }

 private:
  struct Chase {
    float delayTime = 0;
    float addAccel = 0;
    float gainedSpeed = 0;
  };

  void OnFrame() override;
  bool CheckFollowDelay(float delTime);

  Chase m_chase;
};

/// Attack points, into which a die's bonus is counted one by one.
class GameApUi final : public Component {
 public:
  void Show(int nowAp, Vec3 position);
  Routine StartShowAddAp(int nowAp, int addDiceNum);
  /// After a while.
  void Hide();

  void Build(theme::Kit& ui);

 private:
  Ref<ui::Label> totalApText;
  Ref<ui::Label> addDiceText;
};

/// Makes a widget swell and settle again.
Tween Bump(NodeArg target, float scale = 1.2f, float seconds = 0.5f);

}  // namespace orvane::match
