/*
 * Draws one card for each of two event modes, MONSTER_JACK and HERO_JACK, and lets a tap on them
 * create a guild party. GuildEventInit does all the redrawing: it reads the event's state from the
 * user data into the mode, waiting and buff members, which DrawCard then relies on, so those must
 * be set before a card is drawn. While the component is enabled, each refresh of the tickets or
 * the event mode runs it again, as does a countdown that reaches its end. Taps check the mode's
 * conditions before they reach the lobby.
 */
#include "lobby/guild/guild_event.h"

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "lobby/eventmodes/event_mode_popups.h"
#include "lobby/guild/guild_common.h"
#include "lobby/shell/lobby.h"
#include "lobby/shop/shop_common.h"
#include "tables/data_table.h"
#include "tables/events/event_mode_table.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::lobby {

namespace {

using protocol::GameMode;

constexpr float kModeCardWidth = 560;
// The open and the off line share one place, as tall as the taller of the two, so that a card does not change height
// as its mode opens or closes.
constexpr float kStateLineHeight = 36;
constexpr Color kClosedModeTint = Color::Hex(0x6b7290);
constexpr const char* kTicketEmoji = "🎟️";

// Without a ticket row the maximum is 0, so that any count held reaches it.
int32_t TicketMaximum() {
  const tables::ItemList* ticket = Tables().iteminfoTable().FindItem(tables::ItemType::Ticket);
  return ticket ? ticket->maxStack : 0;
}

}  // namespace

void GuildEvent::Build(theme::Kit& ui) {
  ui.Root().Name("GuildEvent").Fill();
  // Builds one card and stores its changing parts in the given ModeCard, which GuildEventInit and
  // DrawCard use later, so Build has to come first. The name is also the start of the children's
  // names, as in "HeroJackTickets".
  const auto card = [&](ModeCard& mode, const char* name, const char* emoji, const char* titleKey, auto onClick,
                        bool hasBossButton) {
    ui.Panel().Width(kModeCardWidth).Gap(12).AlignItems(ui::Align::Center).Name(name).Holds([&] {
      mode.image = ui.Emoji(emoji, 180);
      ui.Localized(theme::kHeading, titleKey);
      ui.Stack().Height(kStateLineHeight).Holds([&] {
        mode.openInfoActive = ui.Localized(theme::Colored(theme::kStrong, theme::kHealthColor), "UiGuildEventOpen");
        mode.offInfoActive = ui.Localized(theme::kSmall, "UiGuildEventOff");
      });
      mode.openTimeText = ui.Label(theme::kStrong).Name(std::string(name) + "OpensIn");
      // The ticket beside the line says what its two figures are: tickets held, then what a game costs.
      mode.ticketLine = ui.Row().Gap(8).AlignItems(ui::Align::Center).Holds([&] {
        ui.Emoji(kTicketEmoji, 30).Name(std::string(name) + "TicketPicture");
        mode.ticketText = ui.Label(theme::kStrong).OneLine().Name(std::string(name) + "Tickets");
      });
      mode.freepassEffectActive = ui.Tag(Etc("UiGuildEventFreePass"), theme::kActionColor);
      // Both lead to the same entry check, which tells of a mode that is not running when it will come.
      mode.partyButton = ui.Button(Etc("ButtonGuildParty")).Name(std::string(name) + "Party").OnClick(this, onClick);
      mode.comingSoonButton = ui.Button(Etc("EventModeComingSoonTitle"), theme::kQuiet)
                                  .Name(std::string(name) + "ComingSoon")
                                  .OnClick(this, onClick)
                                  .Hidden();
      // There is one member for the boss button, so only one card may ask for it; a second would
      // replace the first card's button there.
      if (hasBossButton) {
        GuildBossJackButton = ui.Button(Etc("ButtonGuildBossParty"), theme::kDanger)
                                  .Name("BossJackParty")
                                  .OnClick(this, [this] { OnClickDidezovUrazGuildEvent(true); })
                                  .Hidden();
      }
    });
  };
  ui.Column().Fill().Gap(theme::kGap).AlignItems(ui::Align::Center).Holds([&] {
    // The two cards stand as tall as each other whatever each shows: the shorter one keeps the room below its button.
    ui.Row().Gap(theme::kGap * 2).Justify(ui::Align::Center).AlignItems(ui::Align::Stretch).Holds([&] {
      card(
          m_didezovUraz, "DidezovUraz", "🐲", "EventModeNameMONSTER_JACK",
          [this] { OnClickDidezovUrazGuildEvent(false); }, true);
      card(m_heroJack, "HeroJack", "🦸", "EventModeNameHERO_JACK", [this] { OnClickHeroJackGuildEvent(); }, false);
    });
    UIEventTime = ui.Label(theme::kStrong).Name("FreePassTime");
  });
}

void GuildEvent::GuildEventInit() {
  // A countdown from an earlier call has to stop first, or it would go on writing its text beside
  // the one started below.
  m_itemTimeCoroutine.Stop();
  UserEvent& event = UserData().userEvent;
  m_gameMode = event.EventGameMode;
  const std::optional<EventInfoBuffList> pass = event.GetEventModeBuff();
  m_buffActive = pass.has_value();
  const bool isOpen = event.IsEventModePeriod();
  const int64_t toStart = event.GetEventModeRemainStartTicks();
  // Waiting means closed with a start still ahead. A mode that is closed with no time left until a
  // start is not waiting and gets no countdown.
  m_waitEvent = !isOpen && toStart > 0;

  // Openness belongs to the current mode alone, so both cards get the same value and DrawCard
  // works out which of them it concerns.
  DrawCard(m_didezovUraz, GameMode::MONSTER_JACK, isOpen);
  DrawCard(m_heroJack, GameMode::HERO_JACK, isOpen);
  if (m_gameMode == GameMode::MONSTER_JACK) GuildBossJackButton->SetActive(event.ResetBossjackTime());
  if (m_waitEvent) {
    const ModeCard& waiting = m_gameMode == GameMode::HERO_JACK ? m_heroJack : m_didezovUraz;
    // Counts down to the start of the mode. At the end, Countdown calls this method again, which
    // draws the card anew from the event's state.
    m_itemTimeCoroutine = StartRoutine(Countdown(waiting.openTimeText, event.EventModeStartTime, false));
  }
  // Hidden before the early return below, so that a pass's time from an earlier mode does not stay
  // on screen.
  UIEventTime->SetActive(false);
  // Without a running mode there is no price to show, and a ticket on its own would say nothing.
  const bool isJackMode = m_gameMode == GameMode::MONSTER_JACK || m_gameMode == GameMode::HERO_JACK;
  m_didezovUraz.ticketLine->SetActive(isJackMode);
  m_heroJack.ticketLine->SetActive(isJackMode);
  if (!isJackMode) return;

  const int32_t tickets = MyAccount().eventModeTicketCount;
  const tables::Config* config = event.GetConfig(m_gameMode);
  // With 3 tickets, a higher maximum, a cost of 1 and no pass, this gives 3/1 with the 1 in white.
  // With a pass, the cost reads 0 in yellow. A count at the maximum has the max label in brackets
  // behind it, and a mode without a config shows a cost of 0.
  const std::string text = Format(
      "{0}{1}/{2}{3}</color>", tickets, tickets >= TicketMaximum() ? "(" + Etc("CollectionLabelTextMax") + ")" : "",
      m_buffActive ? "<color=yellow>" : "<color=white>", m_buffActive ? 0 : (config ? config->ticketCostCount : 0));
  m_didezovUraz.ticketText->SetText(text);
  m_heroJack.ticketText->SetText(text);
  UIEventTime->SetActive(m_buffActive);
  // The pass can be read here because the flag was set from it earlier in this same call.
  if (m_buffActive) m_itemTimeCoroutine = StartRoutine(Countdown(UIEventTime, pass->EndTime, true));
}

void GuildEvent::DrawCard(ModeCard& card, GameMode mode, bool isOpen) {
  const bool isRunning = m_gameMode == mode;
  // The picture goes by waiting and not by being open: the current mode keeps its full colour
  // unless its start is still ahead.
  card.image->SetColor(!m_waitEvent && isRunning ? kWhite : kClosedModeTint);
  card.openInfoActive->SetActive(isOpen && isRunning);
  card.offInfoActive->SetActive(!(isOpen && isRunning));
  card.freepassEffectActive->SetActive(isRunning && m_buffActive);
  card.openTimeText->SetActive(m_waitEvent && isRunning);
  // The two buttons have opposite conditions, so each card shows exactly one of them.
  card.partyButton->SetActive(isOpen && isRunning);
  card.comingSoonButton->SetActive(!(isOpen && isRunning));
}

// Serves both countdowns: to a mode's start, and with `isUnitOnly` to the end of the free pass.
// The time left is worked out from the end time on each round, so late wake-ups do not add up. The
// loop also ends when the label is gone.
Routine GuildEvent::Countdown(Ref<ui::Label> text, int64_t endTime, bool isUnitOnly) {
  while (text) {
    if (GetRemainCoolTicks(endTime) <= 0) {
      if (isUnitOnly) m_buffActive = false;
      // The redraw starts whichever countdown is needed next, so this one must end here rather
      // than go on beside it.
      GuildEventInit();
      co_return;
    }
    text->SetText(GetRemainTimeText(endTime, isUnitOnly ? 0 : 1));
    co_await Seconds(1);
  }
}

// Both buttons of the MONSTER_JACK card come here. The flag chooses between the boss limit and the
// level check, and is passed on to the lobby as the kind of party to create.
void GuildEvent::OnClickDidezovUrazGuildEvent(bool isBossjack) {
  AfterTap(*this, {this, [isBossjack] {
                     // This action has no owner and captures only the flag, not the component, so
                     // it does not need the card when it runs. The lobby is looked up at that
                     // moment for the same reason.
                     const Action start{kNoOwner, [isBossjack] {
                                          Lobby* lobby = Lobby::Current();
                                          if (!lobby) return;
                                          if (isBossjack) {
                                            return UserData().HandleBossjackLimit(
                                                {lobby, [lobby] { lobby->CreateGuildPartyForEventMode(true); }});
                                          }
                                          UserData().HandleEnterEventModeUserLevelLimit(
                                              GameMode::MONSTER_JACK,
                                              {lobby, [lobby] { lobby->CreateGuildPartyForEventMode(false); }});
                                        }};
                     UserData().userEvent.HandleStartMatchEventMode(start, GameMode::MONSTER_JACK, isBossjack);
                   }});
}

void GuildEvent::OnClickHeroJackGuildEvent() {
  AfterTap(*this, {this, [this] {
                     const UserEvent& event = UserData().userEvent;
                     // The waiting flag dates from the last redraw, while the mode is read anew at
                     // the tap. Either one is enough to show the coming-soon popup instead of
                     // going on.
                     if (m_waitEvent || event.EventGameMode != GameMode::HERO_JACK) {
                       return void(DidezovUrazCommingSoonPopup::DoModal(GameMode::HERO_JACK));
                     }
                     const tables::Config* config = event.GetConfig(GameMode::HERO_JACK);
                     const int32_t cost = config ? config->ticketCostCount : 0;
                     // With a cost of 2 and 1 ticket, a player without a pass gets the ticket
                     // popup, while one with a pass goes on. Without a config the cost is 0, so a
                     // lack of tickets stops nobody.
                     if (MyAccount().eventModeTicketCount < cost && !event.GetEventModeBuff()) {
                       return void(DidezovUrazTicketPopup::DoModal(false, nullptr));
                     }
                     if (Lobby* lobby = Lobby::Current()) lobby->CreateGuildPartyForEventMode(false);
                   }});
}

void GuildEvent::OnEnabled() {
  // Both events lead to the same full redraw, since tickets and mode appear together in the ticket
  // line.
  EventAggregator::Subscribe<client::events::RefreshEventModeTicket>(this, [this](const auto&) { GuildEventInit(); });
  EventAggregator::Subscribe<client::events::RefreshEventMode>(this, [this](const auto&) { GuildEventInit(); });
}

void GuildEvent::OnDisabled() {
  // This list must match the subscriptions in OnEnabled: an event left out here would go on
  // redrawing a disabled component.
  UnsubscribeAll<client::events::RefreshEventModeTicket, client::events::RefreshEventMode>(this);
}

}  // namespace orvane::lobby
