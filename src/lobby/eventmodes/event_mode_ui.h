#pragma once

#include <cstdint>

#include "client/theme/kit.h"
#include "protocol/common.h"

namespace orvane::lobby {

/// The battle page's way into the running event mode: open with its tickets, coming with a countdown to the opening,
/// or closed; and marked while a free pass runs.
class EventModeUI : public Component {
 public:
  static constexpr float kWidth = 300;
  static constexpr float kHeight = 120;

  void Build(theme::Kit& ui);

  /// Draws the button anew; nothing while it is hidden.
  void EventModeInit();
  protocol::GameMode gameMode() const { return m_gameMode; }
  bool isBuffActive() const { return m_buffActive; }

  /// The lobby's start of the mode, once the tickets have been checked.
  Callback<void(bool isBossjack)> onStart;

 protected:
  enum class Period { Closed, Coming, Open };

  virtual void EventModeActiveInit();
  /// The states of the button for the mode's window, with the countdown to a coming opening.
  Period ShowPeriod();
  void TickTextInit();

  Ref<ui::Image> ModeImage;
  Ref<ui::Label> modeNameText;

 private:
  void FreeBuffActive();
  Routine TimeLoop(Ref<ui::Label> timeText, int64_t endTime);
  Routine AwaitWindowEnd(int64_t endTime);
  void StartCountdown(Ref<ui::Label> timeText, int64_t endTime);
  void OnClick();

  protocol::GameMode m_gameMode = protocol::GameMode::NONE;
  Ref<ui::Label> TicketText;
  Ref<ui::Label> TimeText;
  Ref<ui::Label> OpenTimeText;
  Ref<Node> OnActive;
  Ref<Node> OffActive;
  Ref<Node> OpenTimeActive;
  Ref<Node> CloseTimeActive;
  Ref<Node> FreeEffectActive;
  bool m_buffActive = false;
  RoutineHandle m_countdown;
  RoutineHandle m_windowEnd;
};

/// The entry of the Wanted mode: the stage's target with its level, or the hunt, which has no target.
class WantedModeUI final : public EventModeUI {
 public:
  void Build(theme::Kit& ui);

 private:
  void EventModeActiveInit() override;

  Ref<Node> huntingModeImage;
  Ref<Node> stageParent;
  Ref<ui::Label> stageText;
  Ref<Node> targetLockBg;
  Ref<Node> maskFX;
};

/// The ten minutes of the boss of Didezov Uraz: its ticket price and the time left, and the way in while they last.
class BossjackTimer final : public Component {
 public:
  static constexpr int64_t kBossTicks = 10 * kTicksPerMinute;

  void Build(theme::Kit& ui);

  Callback<void(bool isBossjack)> onStart;

 private:
  void OnEnabled() override;
  Routine CorTimer(int64_t end);

  Ref<ui::Label> ticketText;
  Ref<ui::Label> timerText;
  Ref<Node> bossjackButton;
  RoutineHandle m_timer;
};

}  // namespace orvane::lobby
