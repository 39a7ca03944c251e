/*
 * Counts down to an end time on the local clock: a routine asks for a redraw about once a second,
 * and the redraw touches the bar, the text and the callbacks only when the whole second has
 * changed.
 */
#include "lobby/shop/left_time_ui.h"

#include "client/toolbox/conversions.h"
#include "core/numbers.h"
#include "engine/scene/clock.h"

namespace orvane::lobby {

void LeftTimeUi::StartTimer(float seconds) {
  checkSeconds = seconds;
  if (seconds < 0) return StopTimer();
  // No whole second equals -1, so the first redraw after a start always goes through.
  lastRefreshSecond = -1;
  endTime = AppClock().localNow() + TimeSpan::FromSeconds(seconds);
  if (!timeCoroutine.running()) timeCoroutine = StartRoutine(CountDown());
}

Routine LeftTimeUi::CountDown() {
  float sinceRefresh = 1;
  for (TimeSpan left = RefreshLeftTime(); left.ticks >= 1;) {
    co_await NextFrame();
    sinceRefresh += DeltaTime();
    if (sinceRefresh < 1) continue;
    // Keeps the fraction, so that 1.02 carries 0.02 into the next second.
    sinceRefresh -= 1;
    left = RefreshLeftTime();
  }
  RefreshLeftTime();
}

TimeSpan LeftTimeUi::RefreshLeftTime() {
  const TimeSpan left = endTime - AppClock().localNow();
  RefreshLeftTime(left);
  return left;
}

void LeftTimeUi::RefreshLeftTime(TimeSpan left) {
  const int32_t seconds = left.ticks < 0 ? 0 : ToInt(left.TotalSeconds());
  if (seconds == lastRefreshSecond) return;
  lastRefreshSecond = seconds;
  if (sliderUi && checkSeconds > 0) sliderUi->SetValue(static_cast<float>(seconds) / checkSeconds);
  if (textUi) textUi->SetText(GetLeftTimeString(left));
  if (seconds > 0 && onRefreshTime) onRefreshTime(seconds);
  if (seconds == 0 && onTimeOver) onTimeOver();
}

}  // namespace orvane::lobby
