/*
 * Lets the player choose between the account on this device and the one already tied to a
 * platform, then tells the server. DoModal fills two cards, a click on a card records the choice,
 * and OnOk asks once more before SendUpdate sends the request. The reply leads to one of three
 * ends: the current account is kept and its data refreshed, the other account's identifier is
 * stored and the scene reset, or the dialog closes without a switch. `m_onEnd` is shared by these
 * paths and is emptied as it is used.
 */
#include "client/net/dialogs/account_dialog.h"

#include "client/account/lobby_hooks.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/sns_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/game/socket_network_requester.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"

namespace orvane::inline client {
namespace {

/// One account is about to leave this device, so the player must look before confirming.
constexpr float kAccountReadingSeconds = 2;

protocol::ACCOUNT_INFO CurrentAccountInfo() {
  // On the wire `cash` is the gems and `coin` the gold. AccountData::Set reads them the same way,
  // so the two cards can be compared.
  return {.nickname = MyAccount().nickName,
          .cash = UserData().moneyData.gems,
          .coin = UserData().moneyData.gold,
          .level = static_cast<uint8_t>(MyAccount().level)};
}

}  // namespace

AccountDialog* AccountDialog::DoModal(const protocol::SC_JOIN_PLATFORM& other, protocol::Platform platformType,
                                      Ref<DialogBase> optionUI, Action onEnd) {
  AccountDialog& dialog = Create<AccountDialog>();
  dialog.m_guid = other.loginGuid;
  dialog.m_platformType = platformType;
  dialog.m_optionUI = std::move(optionUI);
  // Set writes into labels that Build makes, so the dialog must have been built before this point.
  dialog.m_accountList[kPlatformAccount].Set(other.accountInfo);
  dialog.m_accountList[kCurrentAccount].Set(CurrentAccountInfo());
  dialog.Show();
  dialog.m_onEnd = std::move(onEnd);
  // The button is built hidden, and this wait is what brings it up, so OnOk cannot be pressed
  // earlier.
  dialog.CallAfter(kAccountReadingSeconds, {&dialog, [&dialog] { dialog.m_confirmButton->SetActive(true); }});
  return &dialog;
}

void AccountDialog::Build(theme::Kit& ui) {
  const auto card = [&](Choice choice, const char* name, const char* headingKey) {
    ui.Panel([&] { m_accountList[choice].Build(ui, Etc(headingKey)); }).Name(name).Grow().OnClick(this, [this, choice] {
      ChoiceAccount(choice);
    });
  };
  ui.Dialog(Etc("AccountChoiceTitle"), [&] {
      ui.Label(theme::kBody, Etc("AccountChoiceDesc"));
      ui.Row().Gap(theme::kMargin).Holds([&] {
        card(kPlatformAccount, "PlatformAccount", "AccountChoicePlatform");
        card(kCurrentAccount, "CurrentAccount", "AccountChoiceCurrent");
      });
      ui.Buttons([&] {
          m_confirmButton =
              ui.Button(Etc("AccountChoiceButton")).Name("Confirm").Hidden().OnClick(this, &AccountDialog::OnOk);
        }).MinHeight(theme::kControlHeight);
    }).Width(1100);
}

void AccountDialog::AccountData::Build(theme::Kit& ui, std::string_view heading) {
  glow = ui.Panel(theme::Glowing(theme::Solid(theme::kOwnShadeColor, theme::kRadius))).Fill().Hidden();
  ui.Label(theme::kSmall, heading);
  nickName = ui.Label(theme::kHeading).Literal().OneLine();
  level = ui.Label(theme::kStrong);
  ui.Row().Centered().Gap(theme::kGap).Holds([&] {
    ui.Amount(Sprite::Emoji("🪙")).LabelInto(gold);
    ui.Amount(Sprite::Emoji("💎")).LabelInto(gem);
  });
}

void AccountDialog::AccountData::Set(const protocol::ACCOUNT_INFO& account) const {
  nickName->SetText(account.nickname);
  level->SetText(Etc("AccountLevelText", account.level));
  gold->SetText(std::to_string(account.coin));
  gem->SetText(std::to_string(account.cash));
}

// Taking the callback empties it, so closing after KeepCurrentAccount has already called it does
// not call it twice.
void AccountDialog::OnDisabled() { m_onEnd.Take()(); }

void AccountDialog::ChoiceAccount(Choice choice) {
  m_choice = choice;
  m_accountList[kPlatformAccount].glow->SetActive(choice == kPlatformAccount);
  m_accountList[kCurrentAccount].glow->SetActive(choice == kCurrentAccount);
}

void AccountDialog::OnOk() {
  // Further presses do nothing while the question is open. Cancelling clears the flag, but
  // accepting leaves it set, so a second request cannot start while the first is under way.
  if (std::exchange(m_isConfirming, true)) return;
  MessageDialog::DoModal(Etc("PopupPlarformLoginDesc", m_accountList[m_choice].nickName->text()), "", BtnType::OkCancel,
                         {this, &AccountDialog::SendUpdate}, {this, [this] { m_isConfirming = false; }});
}

void AccountDialog::SendUpdate() {
  using enum protocol::Platform;
  const std::string& currentGuid = GameServer().networkRequester().LoginGuid;

  protocol::CS_UPDATE_PLATFORM update;
  // The identifier sent tells the server which account to keep: the one from the join reply, or
  // the one this device is logged in with.
  update.updateGuid = m_choice == kPlatformAccount ? m_guid : currentGuid;
  update.platform = m_platformType;
  if (m_platformType == GooglePlay || m_platformType == GameCenter) {
    update.userId = SNSManager::Instance().GetUid();
    // For Facebook and Apple neither branch runs, so `userId` and `userName` stay as the message
    // was created. Platforms outside these four send the current login identifier and nickname.
    update.userName = SNSManager::Instance().GetNickName();
  } else if (m_platformType != Facebook && m_platformType != Apple) {
    update.userId = currentGuid;
    update.userName = CurrentAccountInfo().nickname;
  }
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestUpdatePlatform(update, {this, &AccountDialog::OnJoinPlatform});
}

void AccountDialog::OnJoinPlatform(const Response<protocol::SC_UPDATE_PLATFORM>& response) {
  Loading::Instance().Hide();
  // Keeping the current account is settled first, because it accepts a reply with an empty
  // identifier, while switching needs one.
  if (response.ok() && m_choice == kCurrentAccount) return KeepCurrentAccount(response.reply);

  // Storing an empty identifier would lose the account that is on this device.
  if (response.ok() && !response.reply.loginGuid.empty()) {
    // Dropped before the reset, so that the dialog going away with the scene does not run the
    // caller's callback.
    m_onEnd = nullptr;
    NetworkManager::Instance().SaveGuestGUID(response.reply.loginGuid);
    return NetworkManager::Instance().ApplicationResetScene();
  }
  // Reached when the request failed, or when the platform account was chosen and the reply had no
  // identifier. The stored account is left untouched.
  Close();
  if (m_optionUI) m_optionUI->Close();
  // With `error` set, no message is shown from here.
  if (!response.error) MessageDialog::DoModal("Failed Update Platform", "");
}

void AccountDialog::KeepCurrentAccount(const protocol::SC_UPDATE_PLATFORM& reply) {
  UserData().logData.ApplyPlatformLogin(m_platformType);
  // An empty identifier leaves login and nickname as they are, though the platform login has been
  // recorded above.
  if (!reply.loginGuid.empty()) {
    GameServer().networkRequester().LoginGuid = reply.loginGuid;
    MyAccount().nickName = reply.userName;
    LobbyHooks::Instance().RefreshViewModel();
  }
  m_onEnd.Take()();
  Close();
}

}  // namespace orvane::inline client
