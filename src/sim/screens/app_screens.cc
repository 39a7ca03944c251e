/*
 * Builds the named recipes for start-up screens, notices and dialogs, each shown over the title
 * screen. AppScreens runs no recipe itself: it pairs names with functions, and a screen opens when
 * its function is called with a Stage. OverTitle gives the entries after the first a common order:
 * title, opener, wait. The texts fetched with Etc are looked up inside the openers, so they too
 * are read when a recipe runs and not when the list is made.
 */
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/settings.h"
#include "client/app/title_screen.h"
#include "client/dialogs/message_dialog.h"
#include "client/dialogs/notices.h"
#include "client/dialogs/small_dialogs.h"
#include "client/dialogs/support_dialog.h"
#include "client/net/dialogs/account_dialog.h"
#include "client/net/dialogs/preload_login_dialog.h"
#include "client/widgets/ui_root.h"
#include "sim/screens/screen_list.h"

namespace orvane::sim {
namespace {

void ShowTitle(Stage& stage) {
  auto& title = stage.Show<TitleScreen>(TitleScreen::kPath);
  title.UpdateTitleImage();
  title.SetProgress(0.6f);
  // The returned value is dropped; the call is made for its own effect, before an opener runs.
  MainController::Instance();
}

// The opener is moved into the returned function, so the recipe owns it after this call has ended.
// With the default of 0 the stage is still asked to wait, for no time; "loading-request" passes 1,
// so a second goes by after its curtain is requested.
ScreenRecipe OverTitle(std::string name, std::function<void()> open, double seconds = 0) {
  return {std::move(name), [open = std::move(open), seconds](Stage& stage) {
            ShowTitle(stage);
            open();
            stage.Wait(seconds);
          }};
}

// Each notice is created directly under its own window of UIRoot, so both kinds are on the one
// picture.
void ShowToasts() {
  Instantiate<NoticeItem>(NoticeItem::kPath, UIRoot::NoticeWindow())
      ->SetData({NoticeType::Notice, 0, "Your chest is ready to open."});
  Instantiate<NoticeLiveItem>(NoticeLiveItem::kPath, UIRoot::NoticeLiveWindow())
      ->SetData("The server restarts in five minutes.");
}

void ShowSupport() {
  // The address has to be in the settings before the dialog opens. It is not put back afterwards.
  Settings::Current().supportAddress = "help@example.org";
  MessageDialogInquire::DoModal();
}

void ShowAccountChoice() {
  protocol::SC_JOIN_PLATFORM other;
  // The reply is filled in by hand, so the dialog can be opened without a join request.
  other.accountInfo = {.nickname = "Marigold", .cash = 120, .coin = 4350, .level = 12};
  AccountDialog::DoModal(other, protocol::Platform::GooglePlay, nullptr, nullptr);
}

}  // namespace

ScreenList AppScreens() {
  constexpr uint32_t kGems = 40000002;
  return {
      {"title", ShowTitle},
      OverTitle("loading-curtain", [] { Loading::Instance().Show(LoadingType::File, true); }),
      OverTitle(
          "loading-request", [] { Loading::Instance().Show(LoadingType::Data); }, 1),
      OverTitle("toasts", ShowToasts),
      OverTitle("message-question", [] { MessageDialog::DoModal(Etc("popupQuit"), "", BtnType::OkCancel); }),
      OverTitle("message-start-up",
                [] { MessageDialog::DoModalForPreload(tables::PreloadTable::PopupId::popupServerErrorUi, nullptr); }),
      OverTitle(
          "message-input",
          [] { MessageDialog::DoInputTextFieldDialog(Etc("PopupTitleCouponInput"), "", BtnType::OkCancel, nullptr); }),
      OverTitle(
          "message-wait",
          [] {
            MessageDialog::CreateTimerDialog(Etc("EventModeInvitePartyTitle", "Wren"), Etc("EventModeInvitePartyDesc"),
                                             nullptr);
          },
          3),
      OverTitle("message-price",
                [] {
                  // The amount 12 is given twice, once for the text and once for the price; change
                  // both together or the dialog contradicts itself.
                  MessageDialogPrice::DoModal(Etc("MainMenuSlotDirectOpen"),
                                              Etc("MainMenuUseGemToDirectOpenBoxText", 12), kGems, 12,
                                              MessageDialogPrice::BtnType::OkCancel, nullptr);
                }),
      OverTitle("message-warning",
                [] { MessageWarningDialog::DoModal(nullptr, MessageWarningDialog::TextType::Title_And_Desc); }),
      OverTitle("message-choice",
                [] {
                  PopupDialog::DoModal(Etc("PopupGuildJoinDesc", "Lantern Wardens"), Etc("ButtonInfoConfirm"),
                                       Etc("ButtonInfoCancel"), nullptr, nullptr);
                }),
      OverTitle("account-choice", ShowAccountChoice, 2),
      OverTitle("restricted-login", [] { PreloadLoginDialog::DoModal(nullptr); }),
      OverTitle("message-support", ShowSupport),
      OverTitle("message-exception", [] { ExceptionDialog::DoModal("DeadReference: the hand is gone"); }),
  };
}

}  // namespace orvane::sim
