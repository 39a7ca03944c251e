#pragma once

#include <cstdint>

#include "client/theme/kit.h"
#include "protocol/common.h"

namespace orvane::lobby {

/// The battle page's way into the running event mode: open with its tickets, coming with a countdown to the opening,
/// or closed; and marked while a free pass runs.
class EventModeUI final : public Component {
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

 private:
  void EventModeActiveInit();
  void FreeBuffActive();
  void TickTextInit();
  Routine TimeLoop(Ref<ui::Label> timeText, int64_t endTime);
  void StartCountdown(Ref<ui::Label> timeText, int64_t endTime);
  void OnClick();

  protocol::GameMode m_gameMode = protocol::GameMode::NONE;
  Ref<ui::Label> TicketText;
  Ref<ui::Label> TimeText;
  Ref<ui::Image> ModeImage;
  Ref<ui::Label> m_modeName;
  Ref<ui::Label> OpenTimeText;
  Ref<Node> OnActive;
  Ref<Node> OffActive;
  Ref<Node> OpenTimeActive;
  Ref<Node> CloseTimeActive;
  Ref<Node> FreeEffectActive;
  bool m_buffActive = false;
  RoutineHandle m_countdown;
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
