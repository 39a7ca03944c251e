/*
 * Keeps one set of settings for each App, fills it from a JSON file, and works out the folder that
 * belongs to a server's address.
 */
#include "client/app/settings.h"

#include <nlohmann/json.hpp>

#include "core/files.h"
#include "core/log.h"
#include "core/per_app.h"
#include "engine/platform/device.h"

namespace orvane::inline client {

Settings& Settings::Current() {
  static PerApp<Settings> settings;
  return *settings;
}

void Settings::Read(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) return;
  // The parser's own message would quote the file, which may hold a password.
  const auto values = nlohmann::json::parse(*text, nullptr, false);
  if (!values.is_object()) throw std::runtime_error(fmt::format("{} is not a JSON object", file.string()));

  // The field's present value is the default, so a key that the file lacks leaves it as it was. A
  // value of the wrong type throws, and the fields read before it keep their new values.
  const auto read = [&](const char* key, auto& field) { field = values.value(key, field); };
  read("marketUrl", marketUrl);
  read("privacyUrl", privacyUrl);
  read("supportAddress", supportAddress);
  read("mailHost", mailServer.host);
  read("mailPort", mailServer.port);
  read("mailAccount", mailServer.account);
  read("mailPassword", mailServer.password);
  read("mailAuthorityFile", mailServer.authorityFile);
  read("mailSender", mailSender);
  read("mailRecipient", mailRecipient);
}

// Slashes at the end are dropped first, so "host" and "host/" share a folder, and an address of
// slashes alone gives the data folder itself.
std::filesystem::path ProfileFolder(const std::filesystem::path& dataFolder, std::string_view serverAddress) {
  while (serverAddress.ends_with('/')) serverAddress.remove_suffix(1);
  return serverAddress.empty() ? dataFolder : dataFolder / "visits" / EscapeForLink(serverAddress);
}

}  // namespace orvane::inline client
