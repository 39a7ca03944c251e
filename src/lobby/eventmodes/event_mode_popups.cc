/*
 * Drives three event mode dialogs: a notice that a mode is coming, a ticket shop, and a matching
 * clock. Each factory method prepares its dialog before showing it. The ticket dialog takes prices
 * from the event configuration and the balance from the account; a purchase goes to the server,
 * and its reply updates money and tickets before the dialog is refreshed or closed. The matching
 * dialog runs a clock until its owner closes it or the time runs out, when it drops the match
 * connection itself.
 */
#include "lobby/eventmodes/event_mode_popups.h"

#include <fmt/format.h>

#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/mobile_ads_manager.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "client/net/rooms/match_network.h"
#include "core/event_aggregator.h"
#include "lobby/eventmodes/event_mode_period.h"
#include "lobby/shell/lobby.h"
#include "tables/events/event_mode_table.h"

namespace orvane::lobby {
namespace {

using BtnType = MessageDialog::BtnType;

constexpr float kArtSize = 260;
constexpr float kAdvertGuardSeconds = 1;

void ShowTitleOnly(std::string_view title) { MessageDialog::DoModal(title, "", BtnType::Ok); }

}  // namespace

// Coming soon

DidezovUrazCommingSoonPopup* DidezovUrazCommingSoonPopup::DoModal(protocol::GameMode gameMode) {
  auto& popup = Create<DidezovUrazCommingSoonPopup>();
  // No boss flag is passed, so this notice never shows the boss's art.
  EventModePeriodUICtrl::InitEventModePeriodUI(&popup, gameMode, false);
  popup.Show();
  return &popup;
}

void DidezovUrazCommingSoonPopup::Build(theme::Kit& ui) {
  ui.Dialog(Etc("EventModeComingSoonTitle"), {this, &DialogBase::Close}, [&] {
    ui.Embed<EventModePeriodUICtrl>(kArtSize);
    ui.Label(theme::kBody, Etc("EventModeComingSoonDesc"));
    ui.Buttons([&] { ui.Button(Etc("ButtonInfoConfirm")).Name("Ok").OnClick(this, &DialogBase::Close); });
  });
}

// Tickets

DidezovUrazTicketPopup* DidezovUrazTicketPopup::DoModal(bool isBossjack, Action onHide) {
  auto& popup = Create<DidezovUrazTicketPopup>();
  // Set before `SetData`, because both `Cost` and the advert threshold depend on it.
  popup.isBossjack = isBossjack;
  popup.SetData();
  popup.onHide = std::move(onHide);
  popup.Show();
  return &popup;
}

void DidezovUrazTicketPopup::Build(theme::Kit& ui) {
  // There may be no configuration for the current mode. Every use of the pointer therefore falls
  // back to 0 instead of reading through null.
  eventModeTableData = UserData().userEvent.GetConfig(UserData().userEvent.EventGameMode);
  const int32_t gemTickets = eventModeTableData ? eventModeTableData->payTicketCount : 0;
  const int32_t advertTickets = eventModeTableData ? eventModeTableData->adTicketCount : 0;

  ui.Dialog(Etc("EventModeTicketTitle"), {this, &DidezovUrazTicketPopup::DidezovUrazTicketPopupClose}, [&] {
      NowTicketText = ui.Label(theme::kStrong).Name("NowTicketText");
      TicketPopupInfoText = ui.Label(theme::kBody);
      ui.Row().Gap(theme::kMargin).Centered().Holds([&] {
        ui.Well([&] {
          ui.Emoji("🎟️", 96);
          BuyGemTicketCount = ui.Label(theme::kStrong, "x " + std::to_string(gemTickets));
          ui::Item price = ui.PriceButton(SpriteOf("Reward", "icon_gem")).Name("BuyTicketGem");
          price.OnClick(this, &DidezovUrazTicketPopup::OnClickBuyTicketGem);
          price->Set(eventModeTableData ? eventModeTableData->ticketPayCost : 0);
          BuyGemText = price->label;
        });
        AdsForTicketButton = ui.Well([&] {
          ui.Emoji("📺", 96);
          BuyAdTicketCount = ui.Label(theme::kStrong, "x " + std::to_string(advertTickets));
          ui.Button(Etc("EventModeTicketAdButton"), theme::kGain)
              .Name("BuyTicketAds")
              .OnClick(this, &DidezovUrazTicketPopup::OnClickBuyTicketAds);
        });
      });
    }).Width(1100);
}

// The tickets that one play costs, which differ between boss and normal play. `OnGainTicket` also
// uses it to decide whether the player now has enough.
int32_t DidezovUrazTicketPopup::Cost() const {
  if (!eventModeTableData) return 0;
  return isBossjack ? eventModeTableData->ticketPlayCostBoss : eventModeTableData->ticketCostCount;
}

void DidezovUrazTicketPopup::SetData() {
  const int32_t count = MyAccount().eventModeTicketCount;
  const tables::Config* config = UserData().userEvent.GetConfig(UserData().userEvent.EventGameMode);
  const int32_t advertThreshold = !config ? 0 : isBossjack ? config->adBttnActiveCountBoss : config->adBttnActiveCount;
  AdsForTicketButton->SetActive(config && count >= advertThreshold);
  // Balance against cost: holding 2 tickets with a play costing 5 ends in "2 / 5".
  NowTicketText->SetText(fmt::format("{0} <color=#F1F698>{1} {2} / {3}</color>", Etc("EventModeTicketChargeText"),
                                     Etc("ButtonNamePossesion"), count, Cost()));
  TicketPopupInfoText->SetText(Etc("EventModeTicketDescText", Cost()));
}

void DidezovUrazTicketPopup::OnClickBuyTicketAds() {
  // A second press while the guard runs is ignored, so one advert is not started twice.
  if (_waitUnblock.running()) return;
  if (!MobileAdsManager::Instance().IsReady()) return ShowTitleOnly(Etc("popupDailyAdValueEndText"));

  // The callback is empty on purpose: the timer serves only as a flag through `running()`. For up
  // to a second it blocks both another press and closing by `DidezovUrazTicketPopupClose`; the
  // advert's result lifts it earlier.
  _waitUnblock = CallAfter(kAdvertGuardSeconds, {this, [] {}});
  MainController::Instance().BackSpaceCheck(false);
  MobileAdsManager::Instance().Show({this, [this](MobileAdsManager::ShowResult result) {
                                       _waitUnblock.Stop();
                                       // Only an advert watched to the end earns tickets.
                                       if (result == MobileAdsManager::ShowResult::Finished) return OnTicketGain(true);
                                       MainController::Instance().BackSpaceCheck(true);
                                     }});
}

void DidezovUrazTicketPopup::OnTicketGain(bool free) {
  Loading::Instance().Show(LoadingType::Data);
  // Remembered for the reply, which does not say whether the tickets were bought or earned.
  isFree = free;
  const protocol::CS_MODE_GAIN_TICKET request{
      free, isBossjack ? protocol::ModeDifficulty::BOSS : protocol::ModeDifficulty::NORMAL};
  GameServer().RequestGainTicket(request, {this, &DidezovUrazTicketPopup::OnGainTicket});
}

// The reply runs also when the dialog has gone, to bring the account up to date.
void DidezovUrazTicketPopup::OnGainTicket(const Response<protocol::SC_MODE_GAIN_TICKET>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  const protocol::SC_MODE_GAIN_TICKET& reply = response.reply;
  // A response can arrive properly and still carry a refusal, so the mode's own error code is
  // checked before any balance is touched.
  if (reply.modeErrorCode != protocol::ModeErrorCode::Success) {
    return ShowTitleOnly(Tables().GetEventModeText(reply.modeErrorCode));
  }

  // The reply holds the new totals for tickets, which replace the old count and are not added to
  // it.
  UserData().moneyData.ApplyData(reply.gold, reply.cash);
  MyAccount().eventModeTicketCount = reply.ticketCount;
  if (Lobby* lobby = Lobby::Current()) lobby->RefreshViewModel();
  // Account and lobby are already up to date by here; only the dialog's own widgets need it to
  // exist still.
  if (!node()->destroyed()) {
    // With a cost of 5, a new total of 3 keeps the dialog open with fresh numbers, while 5 or more
    // closes it.
    if (reply.ticketCount < Cost()) {
      SetData();
    } else {
      Close();
    }
  }
  // Only a purchase gets the payment message, not tickets earned from an advert.
  if (!isFree) ShowTitleOnly(Etc("popupPaymentComplete"));
  EventAggregator::Publish(orvane::events::RefreshEventModeTicket{});
}

void DidezovUrazTicketPopup::DidezovUrazTicketPopupClose() {
  if (!_waitUnblock.running()) Close();
}

void DidezovUrazTicketPopup::OnHide() { onHide.Take()(); }

// Matching

DidezovUrazPopup* DidezovUrazPopup::CreateTimerDialog(Action onOk, bool isBossjack) {
  auto& popup = Create<DidezovUrazPopup>();
  EventModePeriodUICtrl::InitEventModePeriodUI(&popup, UserData().userEvent.EventGameMode, isBossjack);
  SoundManager::Instance().PlayManualBGM("bgm_dungeonpass");
  PlaySFX("Didezovuraz_MatchingUI");
  // The action is stored before the clock starts and the dialog shows, since the cancel button and
  // the back key call it directly.
  popup.onOk = std::move(onOk);
  popup.StartRoutine(popup.CorClock());
  popup.Show();
  return &popup;
}

void DidezovUrazPopup::Build(theme::Kit& ui) {
  ui.Dialog(Etc("EventModeMatchingTitle"), [&] {
    ui.Embed<EventModePeriodUICtrl>(kArtSize);
    MatchText = ui.Label(theme::kBanner).Name("MatchText").OneLine();
    vadoruvDescText = ui.Label(theme::kBody, Etc("EventModeMatchingDesc"));
    ui.Buttons([&] {
      ui.Button(Etc("ButtonInfoCancel"), theme::kDanger).Name("CancelMatching").OnClick(this, &DidezovUrazPopup::OnOk);
    });
  });
}

void DidezovUrazPopup::OnOk() { onOk(); }

// The matching cancels itself, and closes this.
bool DidezovUrazPopup::BackKeyAction() {
  onOk();
  return true;
}

// Closes without running the cancel action. `onOk` is cleared before `Close`, so nothing during
// the closing can call it. The lobby music returns only on a cancel; the time-out passes false and
// leaves the music alone.
void DidezovUrazPopup::CloseOnly(bool isCancel) {
  if (isCancel) SoundManager::Instance().PlayBGM(SceneType::Lobby, 0, true);
  onOk = nullptr;
  Close();
}

void DidezovUrazPopup::ShowClock(int32_t minutes, int32_t seconds) {
  MatchText->SetText(fmt::format("{:02}:{:02}", minutes, seconds));
}

Routine DidezovUrazPopup::CorClock() {
  constexpr int32_t kSecondsPerMinute = 60;
  int32_t minutes = 0;
  int32_t seconds = 0;
  ShowClock(minutes, seconds);
  while (true) {
    co_await Seconds(1);
    PlaySFX("lobby_pvp_chime");
    // Seconds roll over at 60: after 00:59 comes 01:00, not 00:60.
    if (++seconds == kSecondsPerMinute) {
      ++minutes;
      seconds = 0;
    }
    // Tested before the clock is drawn, so the limit itself never appears. With a limit of N
    // minutes, the last time shown is N - 1 minutes and 59 seconds.
    if (minutes >= kTimeOutMinutes) break;
    ShowClock(minutes, seconds);
  }
  ShowTitleOnly(Tables().GetEventModeText(protocol::ModeErrorCode::TimeOut));
  // There may be no match connection left. If there is one, it is disconnected before the manager
  // resets it.
  if (MatchNetwork* match = NetworkManager::matchNetworkInstance()) {
    match->Disconnect();
    NetworkManager::Instance().MatchNetworkReset();
  }
  CloseOnly(false);
}

}  // namespace orvane::lobby
