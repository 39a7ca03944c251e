/*
 * Draws the lobby's entry buttons for the event modes from the account's event data and keeps them
 * current with routines that wake once a second. EventModeInit stops the old countdown, lets the
 * virtual EventModeActiveInit draw the state of the mode's window, and then looks for a free pass.
 * The wait for the opening and the time left of a pass share one countdown handle, so starting one
 * replaces the other. A countdown that runs out draws the button again, while the end of an open
 * window makes the lobby ask the server for the mode. Clicks pass the account's check before
 * onStart is called.
 */
#include "lobby/eventmodes/event_mode_ui.h"

#include <fmt/format.h>

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "core/format.h"
#include "core/lists.h"
#include "lobby/shell/lobby.h"
#include "tables/events/event_mode_table.h"
#include "tables/events/wanted_event_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {
namespace {

// Tints the picture whenever the mode is not open, so coming and closed modes look alike in this
// respect.
constexpr Color kClosedTint{0.45f, 0.45f, 0.5f, 1};
constexpr float kPictureSize = 84;

/// The modes that this entry leads to.
bool IsEnteredHere(protocol::GameMode mode) {
  // OnClick puts MONSTER_JACK in the place of a mode that is not named here, so a new mode needs
  // its line in this test to be entered as itself.
  return mode == protocol::GameMode::MONSTER_JACK || mode == protocol::GameMode::HERO_JACK ||
         mode == protocol::GameMode::WANTED;
}

// Gives null when the table holds no ticket item; TickTextInit then leaves its text as it was.
const tables::ItemList* TicketItem() {
  return FindIf(Tables().iteminfoTable().records_ItemList,
                [](const tables::ItemList& item) { return item.type == tables::ItemType::Ticket; });
}

}  // namespace

void EventModeUI::Build(theme::Kit& ui) {
  ui.Root().Name("EventModeEntry").Size(kWidth, kHeight).Background(theme::kPanel).OnClick(this, &EventModeUI::OnClick);
  FreeEffectActive = ui.Panel(theme::Glowing(theme::kPanel)).Fill().Hidden();
  ui.Row().Fill(theme::kGap).Gap(theme::kGap).Holds([&] {
    ModeImage = ui.Icon(kPictureSize).Name("ModeImage");
    ui.Column().Gap(4).Grow().Holds([&] {
      modeNameText = ui.Label(theme::Left(theme::kStrong)).Name("ModeName").OneLine();
      OnActive = ui.Row().Gap(8).Holds([&] {
        ui.Emoji("🎟️", 30);
        TicketText = ui.Label(theme::kStrong).Name("TicketText").OneLine();
      });
      // Holds two labels in one place: ShowPeriod shows the countdown for a coming mode, the
      // closed text for a closed one, and hides the pair while the mode is open.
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
  // Has to come before FreeBuffActive: ShowPeriod stops the shared countdown and would end that of
  // a pass started earlier.
  EventModeActiveInit();
  FreeBuffActive();
}

void EventModeUI::EventModeActiveInit() {
  if (ShowPeriod() == Period::Open) TickTextInit();
}

// Works out the period from the account, draws what the event modes have in common, and returns
// the period so that the caller can add its own parts.
EventModeUI::Period EventModeUI::ShowPeriod() {
  m_countdown.Stop();
  const UserEvent& event = UserData().userEvent;
  m_gameMode = event.EventGameMode;
  const bool isOpen = event.IsEventModePeriod();
  const int64_t toStart = event.GetEventModeRemainStartTicks();
  // At least one tick must be left to the start: with 1 the mode is coming, with 0 or less and no
  // open window it is closed.
  const bool isComing = !isOpen && toStart >= 1;

  // The enum's name is part of both the sprite's name and the text's key, so a new mode needs a
  // picture and a text under that name.
  const std::string mode = EnumName(m_gameMode);
  ModeImage->SetSprite(SpriteOf("EventModes", "Mode" + mode));
  modeNameText->SetText(Etc("EventModeName" + mode));
  if (isComing) StartCountdown(OpenTimeText, event.EventModeStartTime);
  ModeImage->SetColor(isOpen ? kWhite : kClosedTint);
  OnActive->SetActive(isOpen);
  OffActive->SetActive(!isOpen);
  OpenTimeActive->SetActive(isComing);
  CloseTimeActive->SetActive(!isOpen && !isComing);
  // Each redraw replaces the watcher, so one at most is waiting, and for the end time just read; a
  // mode that is not open has none.
  m_windowEnd.Stop();
  if (isOpen) m_windowEnd = StartRoutine(AwaitWindowEnd(event.EventModeEndTime));
  if (isOpen) return Period::Open;
  return isComing ? Period::Coming : Period::Closed;
}

void EventModeUI::FreeBuffActive() {
  const std::optional<EventInfoBuffList> buff = UserData().userEvent.GetEventModeBuff();
  m_buffActive = buff.has_value();
  FreeEffectActive->SetActive(m_buffActive);
  TimeText->SetActive(m_buffActive);
  // Without a pass the countdown that ShowPeriod may have started for the opening is left running.
  if (buff) StartCountdown(TimeText, buff->EndTime);
}

void EventModeUI::TickTextInit() {
  const tables::ItemList* ticket = TicketItem();
  if (!ticket) return;
  const int32_t count = MyAccount().eventModeTicketCount;
  // With 3 tickets, a cost of 1 and a maximum of 10 the text is 3/1 with the 1 in white; during a
  // pass it is 3/0 with the 0 in yellow. From 10 tickets on, the word for the maximum follows the
  // count in brackets. A missing config also gives a cost of 0.
  const std::string suffix = count >= ticket->maxStack ? "(" + Etc("CollectionLabelTextMax") + ")" : "";
  const tables::Config* config = UserData().userEvent.GetConfig(m_gameMode);
  const int32_t cost = m_buffActive || !config ? 0 : config->ticketCostCount;
  TicketText->SetText(
      fmt::format("{0}{1}/{2}{3}</color>", count, suffix, m_buffActive ? "<color=yellow>" : "<color=white>", cost));
}

void EventModeUI::StartCountdown(Ref<ui::Label> timeText, int64_t endTime) {
  // The old loop must end first, or two loops would run and each would redraw the button at its
  // own end.
  m_countdown.Stop();
  m_countdown = StartRoutine(TimeLoop(std::move(timeText), endTime));
}

// When the time is up a coming mode opens, and an ended free pass is taken off the button.
Routine EventModeUI::TimeLoop(Ref<ui::Label> timeText, int64_t endTime) {
  while (timeText && !IsTimeCoolEnded(endTime)) {
    timeText->SetText(GetRemainTimeText(endTime, 0));
    co_await Seconds(1);
  }
  // Cleared before the redraw because TickTextInit reads the flag earlier than FreeBuffActive sets
  // it anew, and the ticket price should be back at once.
  m_buffActive = false;
  EventModeInit();
}

// The server's calendar may give the next mode its turn as this one's window ends, so the lobby asks which runs now.
Routine EventModeUI::AwaitWindowEnd(int64_t endTime) {
  while (!IsTimeCoolEnded(endTime)) co_await Seconds(1);
  // There may be no current lobby by the time the window ends, and then nothing is asked.
  if (Lobby* lobby = Lobby::Current()) lobby->RequestEventModeInfo();
}

void EventModeUI::OnClick() {
  // Closed and coming modes, and missing tickets, are told by the account's check.
  const protocol::GameMode mode = IsEnteredHere(m_gameMode) ? m_gameMode : protocol::GameMode::MONSTER_JACK;
  UserData().userEvent.HandleStartMatchEventMode({this, [this] { onStart(false); }}, mode, false);
}

// Hides the base's Build without being virtual: a call through EventModeUI would leave out the
// nodes that the override of EventModeActiveInit switches on and off.
void WantedModeUI::Build(theme::Kit& ui) {
  EventModeUI::Build(ui);
  // Over the picture at the left of the button: the lock of a target not yet shown, or the mark of the hunt.
  ui.Stack().Size(kPictureSize).Anchor(ui::kMidLeft, theme::kGap + kPictureSize / 2, 0).Holds([&] {
    maskFX = ui.Emoji("✨", kPictureSize * 0.35f).Anchor(ui::kBottomLeft, 0, 0).Hidden();
    targetLockBg = ui.Emoji("🔒", kPictureSize * 0.6f).Name("TargetLock").Hidden();
    huntingModeImage = ui.Emoji("🏹", kPictureSize * 0.7f).Name("HuntingMode").Hidden();
  });
  stageParent = ui.Row().Gap(4).Anchor(ui::kBottomRight, -10, 8).Hidden().Holds([&] {
    stageText = ui.Label(theme::Colored(theme::kSmall, theme::kActionColor)).Name("WantedStage").OneLine();
  });
}

void WantedModeUI::EventModeActiveInit() {
  const Period period = ShowPeriod();
  if (period == Period::Closed) {
    stageParent->SetActive(false);
    return;
  }
  if (period == Period::Coming) {
    targetLockBg->SetActive(true);
    ModeImage->SetActive(false);
    stageParent->SetActive(false);
    return;
  }
  targetLockBg->SetActive(false);
  ModeImage->SetActive(true);
  const UserEvent& event = UserData().userEvent;
  const tables::Config* config = event.GetConfig(protocol::GameMode::WANTED);
  // A missing config counts as no hunt, so the button falls back to the target with its level.
  const bool isHunting = config && config->wantedHuntingMode >= 1;
  if (isHunting) {
    modeNameText->SetText(Etc("WantedButtonText2"));
    huntingModeImage->SetActive(true);
    ModeImage->SetActive(false);
    stageParent->SetActive(false);
    maskFX->SetActive(false);
  } else {
    // Without a target, or with a skin the table does not know, the picture that ShowPeriod has
    // set stays.
    if (event.WantedAIInfo) {
      if (const tables::CharacterSkin* skin =
              Tables().characterSkinTable().FindCharacterSkin(event.WantedAIInfo->HeroSkinID))
        ModeImage->SetSprite(SpriteOf(skin->atlasName, skin->portraitNameInAtlas));
    }
    huntingModeImage->SetActive(false);
    modeNameText->SetText(Etc("WantedButtonText"));
    stageParent->SetActive(true);
    maskFX->SetActive(true);
    const int32_t maxLevel = config ? config->WantedMaxLV : 0;
    // The highest level itself still shows as a level: with a maximum of 10, stage 10 reads Lv.10
    // and stage 11 gets the other text.
    stageText->SetText(event.WantedStage() > maxLevel ? Etc("UiDungeonpassButton3")
                                                      : Format("Lv.{0}", event.WantedStage()));
  }
  // ShowPeriod does not write the tickets, so both the hunt and the target need this call.
  TickTextInit();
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
  // The end is reckoned from the start of the boss's time, not from the moment the entry appears:
  // enabled four minutes after the start, it counts down from six.
  m_timer = StartRoutine(CorTimer(UserData().userEvent.SpecialStartTime + kBossTicks));
}

Routine BossjackTimer::CorTimer(int64_t end) {
  while (!IsTimeCoolEnded(end)) {
    timerText->SetText(GetRemainTimeText(end, 0));
    co_await Seconds(1);
  }
  // This is the root node, so the whole entry goes, its click included; if the ten minutes are
  // already over, that happens without a wait.
  bossjackButton->SetActive(false);
}

}  // namespace orvane::lobby
