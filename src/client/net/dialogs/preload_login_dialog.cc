/*
 * Asks for an account name and lets start-up go on if the server grants that account enough
 * access. DoModal keeps the caller's continuation and the button sends the typed name. The reply
 * then decides: a banned or too low account gets a box that quits, an admitted one runs the
 * continuation and closes the dialog.
 */
#include "client/net/dialogs/preload_login_dialog.h"

#include "client/app/loading.h"
#include "client/app/start_up.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"

namespace orvane::inline client {
namespace {

void TurnAway(std::string_view title) { MessageDialog::DoModal(title, "", BtnType::Ok, QuitAction(), QuitAction()); }

}  // namespace

PreloadLoginDialog* PreloadLoginDialog::DoModal(Action onAction) {
  PreloadLoginDialog& dialog = Create<PreloadLoginDialog>();
  dialog.m_onAction = std::move(onAction);
  dialog.Show();
  return &dialog;
}

void PreloadLoginDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("RestrictedLoginTitle"), [&] {
    ui.Label(theme::kBody, Etc("RestrictedLoginDesc"));
    m_inputField = ui.TextField(Etc("RestrictedLoginAccount")).Name("Account");
    ui.Buttons([&] {
      ui.Button(Etc("RestrictedLoginButton")).Name("LogIn").OnClick(this, &PreloadLoginDialog::OnAdminLogin);
    });
  });
}

void PreloadLoginDialog::OnAdminLogin() {
  protocol::CS_LOGIN_USER login;
  login.userId = m_inputField->text();
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestAdminLogin(login, {this, &PreloadLoginDialog::OnAdminLoginResult});
}

void PreloadLoginDialog::OnAdminLoginResult(const Response<protocol::SC_LOGIN_USER>& response) {
  Loading::Instance().Hide();
  // A failed request leaves the dialog open for another try, with the overlay already hidden.
  if (!response.ok()) return;

  const protocol::SC_LOGIN_USER& login = response.reply;
  // Tested before the levels, so that a banned account sees its end date, such as 2031/3/5.
  if (login.accessLv == protocol::AccessLevel::Ban) {
    const CivilTime end = DateTime{login.banTick}.ToCivil();
    return TurnAway(fmt::format("{}/{}/{}", end.year, end.month, end.day));
  }
  if (login.accessLv < login.serverLv) return TurnAway(Etc("RestrictedLoginRefused"));
  m_onAction.Take()();
  Close();
}

}  // namespace orvane::inline client
