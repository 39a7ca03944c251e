#pragma once

#include <string>

#include "client/theme/kit.h"
#include "core/per_app.h"

namespace orvane::match {

/// The countdown of a timed decision: a bar that runs out in game time. It starts hidden.
///
///     m_timer = ui.Embed<TimeSlider>().Width(400);
class TimeSlider final : public Component {
 public:
  /// The bar fills instead of emptying.
  bool revers = false;
  float DefaultTime = 0;
  /// The least that `Stay(true)` keeps.
  float minimumTime = 3;
  /// Empty for a silent bar. It ticks as each whole second is reached.
  std::string TIME_TICK_SFX = "Tick";
  /// How long the bar takes to drain when it is hidden.
  float AnimHideTime = 0;
  /// Shows the seconds. It lies on the bar unless another label, or none, is set.
  Ref<ui::Label> Text;

  /// Counts down what a pause has kept, else `time`, else `DefaultTime`. `onInputStop` comes half a second before the
  /// end, which in a tutorial never comes.
  void Show(float time, Action onTimeOver, Action onInputStop = nullptr, bool isTutorial = false);
  /// The same with the callbacks that it has.
  void Show(float targetTime);
  void SetTimeOverAction(Action action) { m_onTimeOver = std::move(action); }
  /// With `bEnd` the time counts as over.
  void Hide(bool bEnd = false);
  /// Pauses. The next `Show` has the time that is left, or without `useClickableMagic` the default time.
  void Stay(bool useClickableMagic);
  /// Goes on from where it last ran.
  void Restart();
  bool IsStay() const { return m_stayTime != 0; }
  /// Counts so many seconds as spent.
  void AddTime(float time);

  bool isPlaying() const { return active() && m_targetTime > 0; }
  float sliderValue() const { return m_slider->value(); }
  float currentRemainTime() const { return m_targetTime - m_time; }
  int remainSeconds() const;

  /// While held, no bar counts: a match with no other clock than this device's stops for a player who reads or
  /// answers a question.
  static void HoldAll(bool held) { *s_held = held; }
  static bool AreHeld() { return *s_held; }

  void Build(theme::Kit& ui);

 private:
  void OnFrame() override;
  void ShowTime();
  void RefreshTick();

  static inline PerApp<bool> s_held;

  float m_time = 0;
  /// 0 while it does not run.
  float m_targetTime = 0;
  float m_stayTime = 0;
  // Where it last ran.
  float stayTime = 0;
  float stayTargetTime = 0;
  int m_shownSeconds = 0;
  int m_runCount = 0;
  bool m_isTutorial = false;
  bool m_tickSoundPlay = false;
  Action m_onTimeOver;
  Action m_onInputStop;
  Ref<ui::Slider> m_slider;
  Tween m_drain;
};

/// Rides on the moving end of a bar, or round its parent's origin for a `radial` one.
class TimeSliderGlow final : public Component {
 public:
  Ref<ui::Slider> selectSlider;
  bool radial = false;

 private:
  void OnStarted() override { m_start = node()->localPosition(); }
  void OnLateFrame() override;

  Vec2 m_start{0};
};

/// Makes the bar on its node follow a countdown elsewhere.
class TimeSliderCopy final : public Component {
 public:
  Ref<TimeSlider> targetTimeSlider;

 private:
  void OnFrame() override;
};

/// The time left to pick a block.
class InGameTimeLimitUi final : public Component {
 public:
  void Show(float limitTime, Action onTimeUp);
  void Hide();

  void Build(theme::Kit& ui);

 private:
  Ref<TimeSlider> timeSlider;
};

}  // namespace orvane::match
