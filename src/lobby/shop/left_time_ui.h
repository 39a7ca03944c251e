#pragma once

#include "client/theme/kit.h"
#include "core/time.h"
#include "engine/scene/routine.h"

namespace orvane::lobby {

/// A countdown on the local clock, shown as a text and a bar, that says each second that passes and once when the time
/// is over.
class LeftTimeUi final : public Component {
 public:
  /// A negative duration stops the countdown. A countdown that runs goes on towards the new end.
  void StartTimer(float seconds);
  void StopTimer() { timeCoroutine.Stop(); }
  /// Redraws it, and answers the time left.
  TimeSpan RefreshLeftTime();
  void RefreshLeftTime(TimeSpan left);

  Action onTimeOver;
  /// With the whole seconds left, from the duration's down to 1.
  Callback<void(int32_t)> onRefreshTime;
  Ref<ui::Slider> sliderUi;
  Ref<ui::Label> textUi;

 private:
  Routine CountDown();

  float checkSeconds = 0;
  DateTime endTime;
  int32_t lastRefreshSecond = -1;
  RoutineHandle timeCoroutine;
};

}  // namespace orvane::lobby
