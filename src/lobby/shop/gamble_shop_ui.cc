/*
 * Runs the lobby icon of the cat's shop from the account's event data. Enabling the component
 * starts a routine that polls until the shop is active, then hands over to a second one that
 * counts down to the reset time and hides the icon. Both use one handle, so enabling again
 * replaces whichever is running. A tap asks the server to enter, and a good reply updates the
 * account before the dialog opens.
 */
#include "lobby/shop/gamble_shop_ui.h"

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "lobby/shop/gamble_shop_dialog.h"
#include "lobby/shop/shop_common.h"

namespace orvane::lobby {
namespace {

constexpr float kWatchSeconds = 5;
constexpr int32_t kOpenVariant = 0;
constexpr int32_t kRandomVariant = 1;
constexpr float kIconSize = 116;

}  // namespace

void GambleShopUi::Build(theme::Kit& ui) {
  ui.Root().Name("GambleShopUi");
  ui::Item icon = ui.Button(theme::kPanel).Vertical().Size(kIconSize, kIconSize + 20).Name("GambleShop").Hidden();
  GambleButtonParent = icon.OnClick(this, &GambleShopUi::OnClickGambleShop).Holds([&] {
    ui.Stack().Holds([&] {
      m_openIcon = ui.Label(theme::Sized(theme::kBody, 52), "🐈");
      m_randomIcon = ui.Label(theme::Sized(theme::kBody, 52), "🐈‍⬛");
    });
    m_timeText = ui.Label(theme::kOutlined).OneLine().Width(kIconSize - 8);
  });
}

void GambleShopUi::OnEnabled() {
  InitGambleShopData();
  IconEnableCheck();
}

void GambleShopUi::InitGambleShopData() {
  GambleShopCorutine.Stop();
  GambleShopCorutine = StartRoutine(IconWatch());
}

// Takes down an icon left on from before; showing it is the work of IconWatch.
void GambleShopUi::IconEnableCheck() {
  if (!UserData().userEvent.GambleShopActive && GambleButtonParent->activeSelf()) GambleButtonParent->SetActive(false);
}

Routine GambleShopUi::IconWatch() {
  const UserEvent& events = UserData().userEvent;
  while (!events.GambleShopActive) co_await Seconds(kWatchSeconds);
  const int32_t variant = events.GambleShopVisibleType ? kOpenVariant : kRandomVariant;
  GambleIconView(true, variant);
  // The handle passes to the countdown, so the Stop in InitGambleShopData reaches it.
  GambleShopCorutine = StartRoutine(IconCountdown(variant));
}

Routine GambleShopUi::IconCountdown(int32_t variant) {
  const UserEvent& events = UserData().userEvent;
  // Both values are read anew on each pass, so a shop switched off early loses its icon within
  // about a second.
  while (events.GambleShopActive && GetRemainCoolTicks(events.GambleShopResetTime) > 0) {
    GambleIconTimeText(variant, GetRemainTimeText(events.GambleShopResetTime, 1));
    co_await Seconds(1);
  }
  GambleIconView(false, variant);
}

void GambleShopUi::GambleIconView(bool shown, int32_t variant) {
  GambleButtonParent->SetActive(shown);
  m_openIcon->SetActive(variant == kOpenVariant);
  m_randomIcon->SetActive(variant != kOpenVariant);
}

void GambleShopUi::GambleIconTimeText(int32_t /*variant*/, const std::string& text) { m_timeText->SetText(text); }

void GambleShopUi::OnClickGambleShop() {
  AfterTap(*this, {this, [this] {
                     Loading::Instance().Show(LoadingType::Data);
                     GameServer().RequestEnterGambleShop({this, &GambleShopUi::OnEnterGambleShop});
                   }});
}

void GambleShopUi::OnEnterGambleShop(const Response<protocol::SC_GAMBLESHOP_ENTER>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  UserData().userEvent.ApplyProtocol(response.reply);
  // The account is already up to date here; a component that is no longer active just skips the
  // dialog.
  if (!active()) return;
  GambleShopDialog::DoModal(response.reply.visible, response.reply.changeType);
}

}  // namespace orvane::lobby
