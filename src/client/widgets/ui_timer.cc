#include "client/widgets/ui_timer.h"

#include "client/account/server_clock.h"

namespace orvane::inline client {

void UITimer::InitData(int64_t waitTime, Action action) {
  if (!TimerText) TimerText = Get<ui::Label>();
  TimerText->SetText("00:00:00");
  m_countdown.Stop();
  const RoutineHandle started = StartRoutine(CountDown(waitTime, std::move(action)));
  // An action that ran at once may have started the next countdown.
  if (started.running()) m_countdown = started;
}

Routine UITimer::CountDown(int64_t waitTime, Action action) {
  for (std::string left; !(left = GetRemainTimeText(waitTime, 1)).empty();) {
    TimerText->SetText(left);
    co_await Seconds(1);
  }
  TimerText->SetText("00:00");
  action();
}

}  // namespace orvane::inline client
