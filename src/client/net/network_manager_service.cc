/*
 * Fetches the service information over the web and acts on the answer. StartRequestServerInfo
 * starts the coroutine RequestProcess, which sends one query up to three times until
 * AnalyzeResponseData manages to parse a reply. HandleServiceReply then either stores the
 * information and runs the caller's action, or shows the dialog that fits the reply's code. A
 * parsed refusal ends the attempts just as a success does, while a reply that can't be parsed
 * leads to the next attempt.
 */
#include <stdexcept>

#include "client/account/client_data.h"
#include "client/app/main_controller.h"
#include "client/app/settings.h"
#include "client/app/start_up.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "core/version.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/web.h"

namespace orvane::inline client {
namespace {

constexpr int kServiceAttempts = 3;
constexpr float kServiceTimeoutSeconds = 10;
constexpr size_t kLongestServiceReply = 64 << 10;

std::string WebServerInfoUrl() {
  std::string address = Web::Current().TrustAddress(Settings::Current().serviceAddress);
  // The path added below starts with a slash, so both "host" and "host/" become
  // "host/api/get_service_info".
  if (address.ends_with('/')) address.pop_back();
  return address + "/api/get_service_info";
}

// Runs once for each failed attempt, so one request can produce up to three reports.
void ReportServiceFailure(const std::string& report) {
  LogWarning("{}", report);
  MainController::SendErrorLogToMail(report);
}

void QuitForTheStore() {
  // The link must be opened before the quit action runs. QuitAction() makes that action, and the
  // second pair of parentheses calls it.
  OpenLink(Settings::Current().marketUrl);
  QuitAction()();
}

void ShowMaintenance(const ServiceReply& reply, const Action& onClose) {
  // The reply's times are shifted by the present gap between the local and UTC clocks: nine hours
  // ahead, a start of 02:00 is shown as 11:00.
  const TimeSpan localOffset = LocalNow() - UtcNow();
  const std::string content = fmt::format("{} ~ {} {}", (reply.maintenanceStart + localOffset).ToString(),
                                          (reply.maintenanceEnd + localOffset).ToString(), reply.maintenanceMessage);
  MessageDialog::DoModal(PreloadText("MainMenuNoticePopupTitle"), content,
                         MessageDialog::Buttons{.okText = PreloadText("ButtonInfoConfirm")}, onClose, onClose);
}

}  // namespace

void NetworkManager::StartRequestServerInfo(Action onSuccess) { StartRoutine(RequestProcess(std::move(onSuccess))); }

// Takes the action by value so that the coroutine's frame owns it across each co_await; a
// reference could dangle once the caller has returned.
Routine NetworkManager::RequestProcess(Action onSuccess) {
  const ServerInitData initData{.name = "Orvane",
                                .version = std::string(kAppVersion),
                                .language = EnumName(ClientData::Instance().LangueServerData()),
                                .device = GetGuestGUID(),
                                .country = std::to_string(Prefs().GetInt(kCountryKey))};
  const WebQuery query{.url = WebServerInfoUrl(),
                       .body = initData.ToJson(),
                       .timeoutSeconds = kServiceTimeoutSeconds,
                       .maxBytes = kLongestServiceReply};

  for (int attempt = 1; attempt <= kServiceAttempts; ++attempt) {
    PublishProgress(events::GameInitialize::Type::Network);
    // Held in a local because `reply` below is a reference obtained from the request.
    const std::shared_ptr<WebRequest> request = Web::Current().Send(query);
    co_await request;

    // The service may explain itself under any HTTP status.
    const WebReply& reply = request->reply();
    const std::string tryTitle = fmt::format("attempt {}", attempt);
    if (!reply.ok() && reply.body.empty()) {
      ReportServiceFailure(fmt::format("RequestWebRequest : {}\n{}", tryTitle, reply.error));
    } else if (AnalyzeResponseData(onSuccess, tryTitle, reply.body)) {
      co_return;
    }
  }
  MessageDialog::DoModalForPreload(tables::PreloadTable::PopupId::popupAssetbundledownError, {kNoOwner, &SoftRestart});
}

// Tells whether the reply could be parsed, not whether the service agreed: false lets
// RequestProcess try again, true stops it.
bool NetworkManager::AnalyzeResponseData(const Action& onSuccess, std::string_view tryTitle,
                                         std::string_view responseData) {
  ServiceReply reply;
  // The try block covers the parsing alone, so an exception from `onSuccess` is not taken for a
  // bad reply and does not start another attempt.
  try {
    reply = ServiceReply::Parse(responseData);
  } catch (const std::invalid_argument& failure) {
    PublishProgress();
    ReportServiceFailure(
        fmt::format("AnalyzeResponseData Exception : {}\n{}\n{} bytes", tryTitle, failure.what(), responseData.size()));
    return false;
  }
  PublishProgress();
  HandleServiceReply(reply, onSuccess);
  return true;
}

void NetworkManager::HandleServiceReply(const ServiceReply& reply, const Action& onSuccess) {
  using PopupId = tables::PreloadTable::PopupId;
  const Action quit = QuitAction();

  // There is no default case, so a new code needs its own: without one the request would end with
  // neither a dialog nor a call of `onSuccess`.
  switch (reply.code) {
    case ServiceReply::Code::Success:
      // The information and the GUID are stored before the action runs, so that it can rely on
      // them. An empty GUID leaves the saved one in place.
      m_serviceInfo = reply.info;
      if (!reply.loginGuid.empty()) SaveGuestGUID(reply.loginGuid);
      onSuccess();
      break;
    case ServiceReply::Code::ServerError: MessageDialog::DoModalForPreload(PopupId::popupServerErrorUi, quit); break;
    case ServiceReply::Code::ParameterError:
      MessageDialog::DoModalForPreload(PopupId::popupParameterErrorUi, quit);
      break;
    case ServiceReply::Code::VersionError:
      MessageDialog::DoModalForPreload(PopupId::popupServerVersionErrorUi, {kNoOwner, &QuitForTheStore});
      break;
    case ServiceReply::Code::Maintenance: ShowMaintenance(reply, quit); break;
  }
}

}  // namespace orvane::inline client
