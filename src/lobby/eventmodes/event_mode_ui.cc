#include "lobby/eventmodes/event_mode_ui.h"

#include <fmt/format.h>

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "core/lists.h"
#include "tables/events/event_mode_table.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::lobby {
namespace {

constexpr Color kClosedTint{0.45f, 0.45f, 0.5f, 1};
constexpr float kPictureSize = 84;

/// The modes that this entry leads to.
bool IsEnteredHere(protocol::GameMode mode) {
  return mode == protocol::GameMode::MONSTER_JACK || mode == protocol::GameMode::HERO_JACK ||
         mode == protocol::GameMode::WANTED;
}

const tables::ItemList* TicketItem() {
  return FindIf(Tables().iteminfoTable().records_ItemList,
                [](const tables::ItemList& item) { return item.type == tables::ItemType::Ticket; });
}

}  // namespace

void EventModeUI::Build(theme::Kit& ui) {
  ui.Root().Name("EventModeEntry").Size(kWidth, kHeight).Background(theme::kPanel).OnClick(this, &EventModeUI::OnClick);
  FreeEffectActive = ui.Panel(theme::Glowing(theme::kPanel)).Fill().Hidden();
  ui.Row().Fill(theme::kGap).Gap(theme::kGap).Holds([&] {
    ModeImage = ui.Icon(kPictureSize);
    ui.Column().Gap(4).Grow().Holds([&] {
      m_modeName = ui.Label(theme::Left(theme::kStrong)).OneLine();
      OnActive = ui.Row().Gap(8).Holds([&] {
        ui.Emoji("🎟️", 30);
        TicketText = ui.Label(theme::kStrong).Name("TicketText").OneLine();
      });
      OffActive = ui.Stack().Height(32).Holds([&] {
        OpenTimeText =
            ui.Label(theme::Colored(theme::Left(theme::kSmall), theme::kActionColor)).Name("OpenTimeText").OneLine();
        OpenTimeActive = OpenTimeText->node();
        CloseTimeActive = ui.Label(theme::Left(theme::kSmall), Etc("EventModeClosedText")).OneLine();
      });
    });
  });
  TimeText = ui.Label(theme::Colored(theme::kSmall, theme::kActionColor)).Anchor(ui::kTopRight, -10, -6).OneLine();
}

void EventModeUI::EventModeInit() {
  if (!node()->active()) return;
  m_countdown.Stop();
  EventModeActiveInit();
  FreeBuffActive();
}

void EventModeUI::EventModeActiveInit() {
  m_countdown.Stop();
  const UserEvent& event = UserData().userEvent;
  m_gameMode = event.EventGameMode;
  const bool isOpen = event.IsEventModePeriod();
  const int64_t toStart = event.GetEventModeRemainStartTicks();
  const bool isComing = !isOpen && toStart >= 1;

  const std::string mode = EnumName(m_gameMode);
  ModeImage->SetSprite(SpriteOf("EventModes", "Mode" + mode));
  m_modeName->SetText(Etc("EventModeName" + mode));
  if (isComing) StartCountdown(OpenTimeText, event.EventModeStartTime);
  ModeImage->SetColor(isOpen ? kWhite : kClosedTint);
  OnActive->SetActive(isOpen);
  OffActive->SetActive(!isOpen);
  OpenTimeActive->SetActive(isComing);
  CloseTimeActive->SetActive(!isOpen && !isComing);
  if (isOpen) TickTextInit();
}

void EventModeUI::FreeBuffActive() {
  const std::optional<EventInfoBuffList> buff = UserData().userEvent.GetEventModeBuff();
  m_buffActive = buff.has_value();
  FreeEffectActive->SetActive(m_buffActive);
  TimeText->SetActive(m_buffActive);
  if (buff) StartCountdown(TimeText, buff->EndTime);
}

void EventModeUI::TickTextInit() {
  const tables::ItemList* ticket = TicketItem();
  if (!ticket) return;
  const int32_t count = MyAccount().eventModeTicketCount;
  const std::string suffix = count >= ticket->maxStack ? "(" + Etc("CollectionLabelTextMax") + ")" : "";
  const tables::Config* config = UserData().userEvent.GetConfig(m_gameMode);
  const int32_t cost = m_buffActive || !config ? 0 : config->ticketCostCount;
  TicketText->SetText(
      fmt::format("{0}{1}/{2}{3}</color>", count, suffix, m_buffActive ? "<color=yellow>" : "<color=white>", cost));
}

void EventModeUI::StartCountdown(Ref<ui::Label> timeText, int64_t endTime) {
  m_countdown.Stop();
  m_countdown = StartRoutine(TimeLoop(std::move(timeText), endTime));
}

// When the time is up a coming mode opens, and an ended free pass is taken off the button.
Routine EventModeUI::TimeLoop(Ref<ui::Label> timeText, int64_t endTime) {
  while (timeText && !IsTimeCoolEnded(endTime)) {
    timeText->SetText(GetRemainTimeText(endTime, 0));
    co_await Seconds(1);
  }
  m_buffActive = false;
  EventModeInit();
}

void EventModeUI::OnClick() {
  // Closed and coming modes, and missing tickets, are told by the account's check.
  const protocol::GameMode mode = IsEnteredHere(m_gameMode) ? m_gameMode : protocol::GameMode::MONSTER_JACK;
  UserData().userEvent.HandleStartMatchEventMode({this, [this] { onStart(false); }}, mode, false);
}

void BossjackTimer::Build(theme::Kit& ui) {
  bossjackButton = ui.Root().Name("BossjackEntry").Size(EventModeUI::kWidth, 84).Background(theme::kPanel).Holds([&] {
    ui.Row().Fill(theme::kGap).Centered().Gap(10).Holds([&] {
      ui.Icon(60, SpriteOf("EventModes", "ModeBossjack"));
      ui.Column().Gap(2).Holds([&] {
        ui.Row().Gap(6).Holds([&] {
          ui.Emoji("🎟️", 26);
          ticketText = ui.Label(theme::kSmall).OneLine();
        });
        timerText = ui.Label(theme::Colored(theme::kSmall, theme::kActionColor)).Name("BossjackTime").OneLine();
      });
    });
  });
  ui.Root().OnClick(this, [this] {
    UserData().userEvent.HandleStartMatchEventMode({this, [this] { onStart(true); }}, protocol::GameMode::MONSTER_JACK,
                                                   true);
  });
}

void BossjackTimer::OnEnabled() {
  m_timer.Stop();
  const tables::Config* config = UserData().userEvent.GetConfig(protocol::GameMode::MONSTER_JACK);
  ticketText->SetText(std::to_string(config ? config->ticketPlayCostBoss : 0));
  m_timer = StartRoutine(CorTimer(UserData().userEvent.SpecialStartTime + kBossTicks));
}

Routine BossjackTimer::CorTimer(int64_t end) {
  while (!IsTimeCoolEnded(end)) {
    timerText->SetText(GetRemainTimeText(end, 0));
    co_await Seconds(1);
  }
  bossjackButton->SetActive(false);
}

}  // namespace orvane::lobby
