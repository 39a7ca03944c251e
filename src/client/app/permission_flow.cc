/*
 * Leads the player through granting one permission and ends once the system reports it granted.
 * The first request follows an explanation; after a refusal, each round shows a dialog, then asks
 * again or opens the system's settings. Either way it waits for the focus to return before it
 * tests the permission anew.
 */
#include "client/app/permission_flow.h"

#include "client/app/start_up.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "engine/platform/phone_services.h"
#include "engine/scene/app.h"

namespace orvane::inline client {
namespace {

/// Time for the system's prompt to take the focus.
constexpr float kPromptDelay = 0.2f;

/// Waits for the first button; the second quits.
Wait AskToGoOn(const char* contentKey, const MessageDialog::Buttons& buttons) {
  return Completion([&](Action goOn) {
    MessageDialog::DoModal("", PreloadText(contentKey), buttons, std::move(goOn), QuitAction());
  });
}

Routine WaitForTheSystem() {
  // The game may still have the focus just after a request, and without this delay the wait below
  // would end at once.
  co_await Seconds(kPromptDelay);
  co_await Until([] { return App::Current().focused(); });
}

}  // namespace

Routine CheckAndroidPermission(std::string permission) {
  PermissionService& system = PermissionService::Instance();
  if (system.IsGranted(permission)) co_return;

  PublishProgress();
  co_await AskToGoOn("RequestReadStoragePermission", {BtnType::Ok, PreloadText("ButtonInfoConfirm")});
  system.Request(permission);
  co_await WaitForTheSystem();

  while (!system.IsGranted(permission)) {
    PublishProgress();
    // Read once before the dialog, so that the button's text and what follows it agree.
    const bool mayAsk = system.MayAskAgain(permission);
    co_await AskToGoOn("DeniedPermission",
                       {BtnType::OkCancel, PreloadText(mayAsk ? "Retry" : "Setting"), PreloadText("Exit")});
    if (mayAsk) {
      system.Request(permission);
    } else {
      system.OpenSettings();
    }
    co_await WaitForTheSystem();
  }
}

}  // namespace orvane::inline client
