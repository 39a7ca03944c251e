/*
 * Turns faults into text reports and sends them by mail, or adds them to a file when no mail host
 * is set. A logged exception enters at OnLogMessageReceived, which gives it to a running match's
 * reporter if there is one and otherwise to SendErrorLogToMail. That puts the lines of the
 * Describe helpers above the log and passes the whole to SendLogToMail, which chooses between mail
 * and file. The helpers put a fixed text where the bundle loader, account, connection or client
 * data does not exist, so a report can be made before these are there.
 */
#include "client/account/client_data.h"
#include "client/account/language.h"
#include "client/account/user_data_manager.h"
#include "client/app/main_controller.h"
#include "client/app/settings.h"
#include "client/assets/bundle_loaders.h"
#include "client/net/network_manager.h"
#include "core/files.h"
#include "core/format.h"
#include "core/version.h"
#include "engine/platform/device.h"

namespace orvane::inline client {
namespace {

constexpr float kSecondsBetweenExceptionReports = 60;

std::string DescribeGame() {
  const AssetBundleLoader* loader = AssetBundleLoader::Existing();
  return fmt::format("Orvane / {} / {} / {}", kAppVersion, loader ? ToText(loader->BundleVersion()) : "NotLoaded",
                     LocalNow().ToString("hh:mm:ss:ff"));
}

std::string DescribeAccount() {
  if (!UserDataManager::HasInstance()) return "Unknown / ?";
  return fmt::format("{} / {}", MyAccount().nickName, MyAccount().playerCode);
}

/// Whether the game server could be reached at the time.
std::string_view DescribeConnection() {
  using enum SocketNetwork::NetworkStatus;
  const SocketNetwork* gameServer = NetworkManager::socketNetworkInstance();
  if (!gameServer) return "NoConnection";
  switch (gameServer->netStatus()) {
    case NotConnected: return "NotConnected";
    case Connecting: return "Connecting";
    case Ready: return "Ready";
  }
  // Reached for a value that none of the cases names, so that a report still gets a line.
  return "Unknown";
}

/// A desktop game has no installer of its own; how it was built tells a report from a developer's apart. Every build
/// keeps its assertions, so it is the optimiser that marks the one that players get.
std::string_view DescribeInstallation() {
#ifdef __OPTIMIZE__
  return "None / Release";
#else
  return "None / DeveloperBuild";
#endif
}

std::string DescribeDevice() {
  const Device& device = Device::Current();
  const ClientData* client = ClientData::Existing();
  return fmt::format("Linux / {} / {} / {}\n{}\n{} / {}", device.model, device.operatingSystem, DescribeConnection(),
                     DescribeInstallation(), LanguageNameOf(device.language),
                     client ? LanguageNameOf(client->currentLanguage()) : "Unknown");
}

/// One file for each day, so that a fault that keeps coming back is read in one place.
bool AppendToReportFile(std::string_view subject, std::string_view body) try {
  constexpr size_t kLargestReportFile = 1 << 20;
  const std::filesystem::path& dataFolder = Device::Current().dataFolder;
  if (dataFolder.empty()) return false;

  const std::filesystem::path file = dataFolder / "Reports" / (LocalNow().ToString("yyyy-MM-dd") + ".txt");
  // The file is read whole and written back with the new report at its end; a file that can't be
  // read counts as empty.
  const std::string earlier = ReadFile(file).value_or("");
  // The size is tested before the new report is added, so a file of just under 1,048,576 bytes
  // still takes one more and may end above the limit. From then on the day's reports are refused.
  if (earlier.size() > kLargestReportFile) return false;
  WriteFile(file, fmt::format("{}{}\n{}\n", earlier, subject, body), FileAccess::OwnerOnly);
  LogInfo("A report was added to {}", file.string());
  return true;
} catch (const std::system_error& failure) {
  // A warning, not an exception: OnLogMessageReceived passes over lower levels, so a failed write
  // does not set off another report.
  LogWarning("A report could not be written: {}", failure.what());
  return false;
}

}  // namespace

void MainController::OnLogMessageReceived(LogLevel level, std::string_view message) {
  if (level != LogLevel::Exception || RealTime() < exceptionSendTime) return;
  // Set before the report goes out, so that an exception logged while it is being sent is dropped
  // as well. After a report at second 100, those before second 160 are lost, not queued.
  exceptionSendTime = RealTime() + kSecondsBetweenExceptionReports;

  const std::string report = fmt::format("Exception: {}\n", message);
  Guarded([&] {
    if (matchErrorReporter.WouldRun()) {
      matchErrorReporter(report);
    } else {
      SendErrorLogToMail(report);
    }
  });
}

bool MainController::SendErrorLogToMail(std::string_view errorLog, std::string_view mailSubject) {
  return SendLogToMail(mailSubject.empty() ? "[Orvane LogData] Exception Log" : mailSubject,
                       fmt::format("{}\n{}\n{}\n\n\n{}\n", DescribeGame(), DescribeAccount(), DescribeDevice(),
                                   errorLog.empty() ? "Empty Log" : errorLog));
}

bool MainController::SendLogToMail(std::string_view subject, std::string_view body) {
  const Settings& settings = Settings::Current();
  if (settings.mailServer.host.empty()) return AppendToReportFile(subject, body);
  return Mailer::Current().Send(settings.mailServer,
                                {settings.mailSender, settings.mailRecipient, std::string(subject), std::string(body)});
}

}  // namespace orvane::inline client
