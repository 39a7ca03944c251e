/*
 * Counts down the time for a decision and draws it as a bar, with followers that track such a bar.
 * Show sets m_targetTime, OnFrame adds to m_time, and Hide(true) reports the end. Stay keeps the
 * remaining time for the next Show, while Restart goes back to the last counted frame. A target of
 * 0 means that nothing runs.
 */
#include "match/hud/widgets/time_slider.h"

#include <cmath>
#include <numbers>

#include "client/assets/sound_manager.h"
#include "client/theme/texts.h"
#include "core/numbers.h"
#include "match/hud/hud_style.h"

namespace orvane::match {

namespace {

constexpr float kInputStopTime = 0.5f;
constexpr int kHurrySeconds = 5;

}  // namespace

void TimeSlider::Build(theme::Kit& ui) {
  ui.Root().Hidden().PassThrough();
  m_slider = ui.ProgressBar(theme::kActionColor, 26).LabelInto(Text);
}

void TimeSlider::Show(float time, Action onTimeOver, Action onInputStop, bool isTutorial) {
  m_onTimeOver = std::move(onTimeOver);
  m_onInputStop = std::move(onInputStop);
  m_isTutorial = isTutorial;
  Show(time);
}

void TimeSlider::Show(float targetTime) {
  // Lets Hide see whether the time-over callback has called Show again.
  ++m_runCount;
  // A drain left from the last Hide would otherwise switch the bar off when it completes.
  m_drain.Kill();
  SetActive(true);
  // With 12 of 20 seconds spent, Stay(true) keeps 8, and a following Show(30) counts down 8.
  if (IsStay()) targetTime = m_stayTime;
  m_targetTime = targetTime != 0 ? targetTime : DefaultTime;
  if (m_targetTime > 0) ShowTime();
}

void TimeSlider::Hide(bool bEnd) {
  if (bEnd) {
    const int run = m_runCount;
    // Cleared before the callback, so that isPlaying() is false in it and a Show from there starts
    // with no time spent.
    m_targetTime = m_time = m_stayTime = 0;
    m_onTimeOver();
    // The callback has opened the next decision on this bar.
    if (run != m_runCount) return;
  }
  m_targetTime = m_time = m_stayTime = 0;
  if (Text) Text->SetText("0");
  if (AnimHideTime == 0) return SetActive(false);
  m_drain.Kill();
  m_drain = m_slider->SlideTo(0, AnimHideTime).OnComplete({this, [this] { SetActive(false); }});
}

void TimeSlider::Stay(bool useClickableMagic) {
  // A second pause must not take away what the first has kept.
  const float left = m_targetTime > 0 ? currentRemainTime() : m_stayTime;
  // With 2 seconds left and a minimum of 3, the pause keeps 3.
  m_stayTime = useClickableMagic ? std::max(left, minimumTime) : DefaultTime;
  m_targetTime = m_time = 0;
}

void TimeSlider::Restart() {
  m_time = stayTime;
  m_targetTime = stayTargetTime;
  m_stayTime = 0;
}

void TimeSlider::AddTime(float time) {
  if (isPlaying() && !m_isTutorial) m_time += time;
}

int TimeSlider::remainSeconds() const { return std::max(ToInt(currentRemainTime()), 0); }

void TimeSlider::OnFrame() {
  if (m_targetTime <= 0 || m_isTutorial || AreHeld()) return;
  m_time += DeltaTime();
  // Kept for Restart, since Stay sets both running values to 0.
  stayTime = m_time;
  stayTargetTime = m_targetTime;
  RefreshTick();
  ShowTime();

  if (currentRemainTime() <= 0) return Hide(true);
  // Take empties the action, so that it is called once and not on each frame of the last half
  // second.
  if (currentRemainTime() <= kInputStopTime) m_onInputStop.Take()();
}

// Read to a tenth, a whole second is reached once; the tick waits for a tenth in between before it may come again.
void TimeSlider::RefreshTick() {
  // 5.13 reads as 5.1 and arms the tick, 5.04 reads as 5.0 and plays it, 5.02 stays silent, and
  // 4.97 arms it for the next second.
  const double tenths = std::trunc(static_cast<double>(currentRemainTime()) * 10) / 10;
  if (tenths != std::trunc(tenths)) {
    m_tickSoundPlay = true;
    return;
  }
  if (std::exchange(m_tickSoundPlay, false) && !TIME_TICK_SFX.empty()) PlaySFX(TIME_TICK_SFX);
}

// Divides by m_targetTime, so callers check that it is above 0. With 5 of 20 seconds spent the bar
// stands at 0.75, or at 0.25 if reversed.
void TimeSlider::ShowTime() {
  const float spent = m_time / m_targetTime;
  m_shownSeconds = remainSeconds();
  m_slider->SetValue(revers ? spent : 1 - spent);
  m_slider->fill()->Get<ui::Image>()->panel->fill =
      m_shownSeconds < kHurrySeconds ? theme::kOtherColor : theme::kActionColor;
  if (Text) Text->SetText(Etc("InGameSeconds", m_shownSeconds));
}

void TimeSliderGlow::OnLateFrame() {
  if (!selectSlider) return;
  const float value = selectSlider->fraction();
  // The start position belongs to a full bar: at a quarter of a bar 400 wide, the glow lies 300 to
  // its left.
  if (!radial) return node()->SetLocalPosition({m_start.x - (1 - value) * selectSlider->box().width(), 0, 0});

  const float start = std::atan2(m_start.y, m_start.x);
  // Sweeps from the start angle at 0 to its mirror image across the vertical axis at 1. A start at
  // 45 degrees ends at -225, which is 135.
  const float angle = start - value * (2 * start + std::numbers::pi_v<float>);
  node()->SetLocalPosition(Vec3(std::cos(angle), std::sin(angle), 0) * glm::length(m_start));
}

void TimeSliderCopy::OnFrame() {
  if (targetTimeSlider) Get<ui::Slider>()->SetValue(targetTimeSlider->sliderValue());
}

void InGameTimeLimitUi::Build(theme::Kit& ui) {
  ui.Root().Hidden().PassThrough();
  ui.Column().Background(kGlassPanel).Width(400).Padding(theme::kGap).Gap(10).Holds([&] {
    ui.Localized(theme::kStrong, "InGamePickBlock");
    timeSlider = ui.Embed<TimeSlider>();
  });
}

void InGameTimeLimitUi::Show(float limitTime, Action onTimeUp) {
  SetActive(true);
  // Clears spent and kept time, so that the new limit counts in full.
  timeSlider->Hide();
  timeSlider->Show(limitTime, {this, [this, onTimeUp] {
                                 onTimeUp();
                                 // onTimeUp may have opened the next pick on this same bar, which
                                 // then has to stay.
                                 if (!timeSlider->isPlaying()) Hide();
                               }});
}

void InGameTimeLimitUi::Hide() {
  timeSlider->Hide();
  SetActive(false);
}

}  // namespace orvane::match
