/*
 * Shows the balances of a linked wallet and lets the player ask for a code to link one. UpdateData
 * sets a widget's visibility and figure together, while the animations write only the label. The
 * tap in the options raises the loading screen and sends the request, and ShowLinkCode answers it.
 */
#include "lobby/shell/wallet_widgets.h"

#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "engine/ui/image.h"
#include "lobby/collection/nft_dialogs.h"
#include "tables/const_data_table.h"

namespace orvane::lobby {
namespace {

constexpr float kWalletCountSeconds = 1;
constexpr float kUnlinkedAlpha = 0.3f;

const UserWallet& MyWallet() { return UserData().UserWallet; }

// The loading screen comes down before the response is checked, so a failed request does not leave
// it up. A refusal shows the server's error text in place of the code.
void ShowLinkCode(const Response<protocol::SC_NFT_AUTHOTP>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  const protocol::SC_NFT_AUTHOTP& reply = response.reply;
  const bool isGranted = reply.errorCode == protocol::NFTErrorCode::Success;
  MessageDialog::DoModal(isGranted ? Etc("PomerixWalletLinkPopup", reply.otp) : Tables().GetNFTErrorText(reply.error),
                         "");
}

}  // namespace

void LobbyDiamond::Build(theme::Kit& ui) {
  ui.Row().Gap(theme::kGap).Holds([&] {
    ui.IconButton("🏅", 76).Name("Badges").OnClick(this, [] { CollectionNFTDialog::DoModal(nullptr); });
    _diamond = ui.CurrencyPill(SpriteOf("Reward", "Pomerix_DIA_84")).MinWidth(180);
  });
}

void LobbyDiamond::UpdateData() {
  SetActive(MyWallet().IsLinked);
  _diamond->label->SetText(UserWallet::GetDiamondText(MyWallet().Diamond));
}

// The tween runs from 0 to 1 and the amount is worked out in double, which keeps its decimals.
// From 2.5 to 4.5 the label stands at 3.5 halfway.
Routine LobbyDiamond::ShowGainAnimation(double from, double to) {
  _diamond->Flash();
  const auto show = [=, this](float part) {
    _diamond->label->SetText(UserWallet::GetDiamondText(std::lerp(from, to, double{part})));
  };
  co_await TweenBetween(this, 0.0f, 1, kWalletCountSeconds, show).SetEase(Ease::kLinear);
}

void LobbyStone::Build(theme::Kit& ui) {
  // The exchange opens from it, so it stands out by its edge, as the player's profile does.
  _stone = ui.CurrencyPill(Sprite::Emoji("🪨"))
               .MinWidth(180)
               .Background(theme::Edged(theme::kReadout, theme::kEdgeColor))
               .Name("Stone")
               .OnClick(this, [] { DiamondExchangeDialog::DoModal(); });
}

void LobbyStone::UpdateData() {
  SetActive(MyWallet().IsLinked);
  _stone->label->SetText(MyWallet().Stone);
}

// Draws the wallet's own figure without counting, so the wallet must hold the gain already.
void LobbyStone::ShowGainAnimation() {
  _stone->Flash();
  UpdateData();
}

// Counts down as well as up: from 10 to 4 it shows 7 halfway.
Routine LobbyStone::ShowExchangeAnimation(int32_t from, int32_t to) {
  const auto show = [=, this](float part) { _stone->label->SetText(ToInt(std::lerp(from, to, part))); };
  co_await TweenBetween(this, 0.0f, 1, kWalletCountSeconds, show).SetEase(Ease::kLinear);
}

void OptionWallet::Build(theme::Kit& ui) {
  // The setting is read once, while the button is built, and 0 hides it.
  ui.Root().Hidden(Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::NFT_WALLET_SETTING) == 0);
  ui.Button({}, theme::kQuiet).Name("Wallet").OnClick(this, &OptionWallet::OnClick).Holds([&] {
    ui.Emoji("👛", 40).Alpha(MyWallet().IsLinked ? 1 : kUnlinkedAlpha);
    ui.Localized(theme::kQuiet.text, "MainMenuOptionWallet");
  });
}

void OptionWallet::OnClick() {
  if (MyWallet().IsLinked) return;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestWalletLink({this, ShowLinkCode});
}

}  // namespace orvane::lobby
