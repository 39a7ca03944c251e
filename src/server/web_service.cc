/*
 * Answers two kinds of web request: a POST that asks where the game server is, and a GET for an
 * asset file. `Answer` picks the handler by method and path, and whatever matches neither gets a
 * 404. The service reply is built afresh from the world's switches, addresses and calendar, so a
 * changed switch shows in the next answer. Assets are read from disk for each request.
 */
#include "server/web_service.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "core/enum.h"
#include "core/files.h"
#include "core/text.h"
#include "server/game/server_texts.h"
#include "tables/data_table.h"

namespace orvane::server {
namespace {

// These numbers are sent to the client as they stand, so changing one changes the protocol.
enum class ServiceCode { Success = 1, ParameterError = 3, VersionError = 20, Maintenance = 21 };

constexpr std::string_view kServiceInfoPath = "/api/get_service_info";
constexpr std::string_view kAssetRoot = "/assets/";
constexpr const char* kJsonType = "application/json";
// Nobody has said when it will end.
constexpr TimeSpan kAnnouncedMaintenance = TimeSpan::FromHours(1);

HttpReply NotFound() { return {404, "text/plain", "Not found"}; }

// The HTTP status stays 200 even for a refusal; the outcome is in the "code" field. `fields` has
// to be a JSON object, or setting the code throws.
HttpReply ServiceReply(ServiceCode code, nlohmann::json fields = nlohmann::json::object()) {
  fields["code"] = code;
  return {.contentType = kJsonType, .body = fields.dump()};
}

// In the language that the request names, which the client shows as it stands.
HttpReply MaintenanceNotice(const World& world, const nlohmann::json& request) {
  // A language that is absent, not a string or unknown falls back to English.
  const auto named = request.find("language");
  const auto language = named != request.end() && named->is_string()
                            ? ParseEnum<protocol::Language>(named->get<std::string>())
                            : std::nullopt;
  // The window starts at the moment of asking: a request at 12:00 is told 12:00 to 13:00, and one
  // at 12:30 is told 12:30 to 13:30.
  const DateTime now = world.calendar.Now();
  const nlohmann::json data = {{"start", now.ToString()},
                               {"end", (now + kAnnouncedMaintenance).ToString()},
                               {"message", ServerText(world.tables.textTable(), "ServiceMaintenance",
                                                      language.value_or(protocol::Language::textEN))}};
  return ServiceReply(ServiceCode::Maintenance, {{"data", data}});
}

}  // namespace

WebService::WebService(const World& world, std::string address, std::filesystem::path assetFolder)
    : m_world(world), m_address(std::move(address)), m_assetFolder(std::move(assetFolder)) {}

HttpReply WebService::Answer(std::string_view method, std::string_view path, std::string_view body) const {
  if (method == "POST" && path == kServiceInfoPath) return ServiceInfo(body);
  if (method == "GET" && path.starts_with(kAssetRoot)) return Asset(path.substr(kAssetRoot.size()));
  return NotFound();
}

HttpReply WebService::ServiceInfo(std::string_view body) const {
  // With exceptions off, a malformed body gives a discarded value, in which `find` finds nothing.
  // It therefore ends as a parameter error, as does valid JSON that is not an object.
  const auto request = nlohmann::json::parse(body, nullptr, false);
  const auto version = request.find("version");
  if (version == request.end() || !version->is_string()) return ServiceReply(ServiceCode::ParameterError);
  // Comes before the version check, so during maintenance a client with an unserved version gets
  // the notice too.
  if (m_world.switches.maintenance) return MaintenanceNotice(m_world, request);
  if (!m_world.switches.Serves(version->get<std::string>())) return ServiceReply(ServiceCode::VersionError);

  // A login identifier in this reply would replace the one that the client has stored.
  const nlohmann::json data = {{"server_addr", m_world.game.address},
                               {"server_name", m_world.game.name},
                               {"asset_url", m_address + std::string(kAssetRoot)},
                               {"white_key", ""},
                               {"white_data", ""},
                               {"service_type", kServiceType},
                               {"login_guid", ""}};
  return ServiceReply(ServiceCode::Success, {{"ip", ""}, {"country", "--"}, {"region", "local"}, {"data", data}});
}

HttpReply WebService::Asset(std::string_view path) const {
  // Every part is checked before the join below, since joining an absolute path with `/` would
  // discard the asset folder.
  if (!std::ranges::all_of(Split(path, "/"), IsPlainFileName)) return NotFound();

  auto bytes = ReadFile(m_assetFolder / path);
  if (!bytes) return NotFound();
  return {.contentType = path.ends_with(".json") ? kJsonType : "application/octet-stream", .body = std::move(*bytes)};
}

}  // namespace orvane::server
