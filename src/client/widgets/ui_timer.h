#pragma once

#include "core/callback.h"
#include "engine/ui/label.h"

namespace orvane::inline client {

/// A label that counts down to a moment of the server's time and then calls an action. Hiding it stops it.
class UITimer final : public Component {
 public:
  /// By default the label on its own node.
  Ref<ui::Label> TimerText;

  /// `waitTime` is the end, in ticks. One that has passed calls the action at once.
  void InitData(int64_t waitTime, Action action = {});

 private:
  void OnDisabled() override { m_countdown.Stop(); }
  Routine CountDown(int64_t waitTime, Action action);

  RoutineHandle m_countdown;
};

}  // namespace orvane::inline client
