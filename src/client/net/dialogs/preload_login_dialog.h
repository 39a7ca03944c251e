#pragma once

#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "protocol/records/account.h"

namespace orvane::inline client {

/// Asks for an account that may enter a server which is closed to ordinary players.
class PreloadLoginDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/PreloadLoginDialog";

  /// `onAction` goes on with the log-in.
  static PreloadLoginDialog* DoModal(Action onAction);

  void Build(theme::Kit& ui);
  /// Start-up cannot go on without it.
  bool BackKeyAction() override { return true; }

 private:
  void OnAdminLogin();
  void OnAdminLoginResult(const Response<protocol::SC_LOGIN_USER>& response);

  Action m_onAction;
  Ref<ui::TextField> m_inputField;
};

}  // namespace orvane::inline client
