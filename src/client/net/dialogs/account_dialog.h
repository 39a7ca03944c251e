#pragma once

#include <array>
#include <string>

#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "protocol/records/account.h"

namespace orvane::inline client {

/// Lets the player choose which account stays on this device, when a platform account turns out to have one already.
class AccountDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/AccountDialog";

  /// `optionUI` closes with it if the update fails. `onEnd` runs when it closes, unless that is for a restart; by then
  /// the account's links say whether the platform has been linked.
  static AccountDialog* DoModal(const protocol::SC_JOIN_PLATFORM& other, protocol::Platform platformType,
                                Ref<DialogBase> optionUI, Action onEnd);

  void Build(theme::Kit& ui);

 private:
  enum Choice { kPlatformAccount, kCurrentAccount };

  /// The card of one account.
  struct AccountData {
    void Build(theme::Kit& ui, std::string_view heading);
    void Set(const protocol::ACCOUNT_INFO& account) const;

    Ref<Node> glow;
    Ref<ui::Label> nickName;
    Ref<ui::Label> level;
    Ref<ui::Label> gold;
    Ref<ui::Label> gem;
  };

  void OnDisabled() override;

  void ChoiceAccount(Choice choice);
  void OnOk();
  void SendUpdate();
  void OnJoinPlatform(const Response<protocol::SC_UPDATE_PLATFORM>& response);
  void KeepCurrentAccount(const protocol::SC_UPDATE_PLATFORM& reply);

  std::string m_guid;
  protocol::Platform m_platformType{};
  Choice m_choice = kCurrentAccount;
  bool m_isConfirming = false;
  Ref<DialogBase> m_optionUI;
  Action m_onEnd;

  std::array<AccountData, 2> m_accountList;
  Ref<Node> m_confirmButton;
};

}  // namespace orvane::inline client
