/*
 * Writes the body of the request to the service and reads its JSON reply. `ServiceReply::Parse`
 * looks at the code first and then reads only the fields that belong to it. Missing texts come out
 * empty, but a malformed reply, date or code throws `std::invalid_argument`, which callers must
 * handle.
 */
#include "client/net/service_info.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "core/text.h"

namespace orvane::inline client {
namespace {

const nlohmann::json& MemberOf(const nlohmann::json& object, const char* key) {
  // A shared null stands in for a missing member. Looking up a key in null finds nothing, so a
  // reply without "data" can be read like any other.
  static const nlohmann::json kAbsent;
  const auto member = object.find(key);
  return member == object.end() ? kAbsent : *member;
}

/// A number reads as its digits, and anything else that is no text as empty.
std::string TextAt(const nlohmann::json& object, const char* key) {
  const nlohmann::json& value = MemberOf(object, key);
  if (value.is_string()) return value;
  // Both 17 and "17" give the text 17, so the service may send a code in either form.
  return value.is_number() ? value.dump() : std::string();
}

/// Reads "2030-01-31 17:05:09" as UTC, and the form of ISO 8601 with its zone.
DateTime MomentAt(const nlohmann::json& object, const char* key) {
  constexpr size_t kLengthToSeconds = 19;
  const std::string text = ReplaceAll(TextAt(object, key), "T", " ");
  const auto moment = DateTime::Parse(text.substr(0, kLengthToSeconds));
  if (!moment) throw std::invalid_argument("a date is malformed");

  // Starts after the seconds, so the hyphens of the date are not taken for a sign. A trailing Z
  // has no sign and leaves the time as UTC.
  const size_t sign = text.find_first_of("+-", kLengthToSeconds);
  if (sign == std::string::npos) return *moment;
  // A date is put in front so that the offset can be parsed as a time of day.
  const auto zone = DateTime::Parse("0001-01-01 " + text.substr(sign + 1));
  if (!zone) throw std::invalid_argument("a time zone is malformed");
  // "2030-01-31T17:05:09+09:00" is nine hours ahead of UTC and becomes 08:05:09.
  return text[sign] == '+' ? *moment - zone->TimeOfDay() : *moment + zone->TimeOfDay();
}

ServiceInfo ReadServiceInfo(const nlohmann::json& root, const nlohmann::json& data) {
  return {.serverAddr = TextAt(data, "server_addr"),
          .serverName = TextAt(data, "server_name"),
          .assetBundleURL = TextAt(data, "asset_url"),
          .whiteKey = TextAt(data, "white_key"),
          .whiteValue = TextAt(data, "white_data"),
          .countryCode = TextAt(root, "country"),
          .region = TextAt(root, "region"),
          .userIP = TextAt(root, "ip"),
          .service = ParseEnum<ServiceType>(TextAt(data, "service_type")).value_or(ServiceType::Dev)};
}

}  // namespace

std::string ServerInitData::ToJson() const {
  // The ordered type keeps the keys in this sequence; the plain one would sort them.
  const nlohmann::ordered_json body = {
      {"name", name}, {"version", version}, {"language", language}, {"device", device}, {"country", country}};
  return body.dump();
}

ServiceReply ServiceReply::Parse(std::string_view text) {
  // Writing a value out recurses, so whatever is nested deeper than any real reply is left out.
  constexpr int kDeepestNesting = 8;
  const auto isShallow = [](int depth, auto&&...) { return depth <= kDeepestNesting; };
  // The parser's own exceptions quote the text, which holds secrets.
  const nlohmann::json root = nlohmann::json::parse(text, isShallow, /*allow_exceptions=*/false);
  if (!root.is_object()) throw std::invalid_argument("the reply is not a JSON object");
  const nlohmann::json& data = MemberOf(root, "data");

  ServiceReply reply;
  reply.code = static_cast<Code>(core::Parse<int>(TextAt(root, "code")).value_or(0));
  switch (reply.code) {
    case Code::Success:
      reply.info = ReadServiceInfo(root, data);
      reply.loginGuid = TextAt(data, "login_guid");
      return reply;
    case Code::Maintenance:
      reply.maintenanceStart = MomentAt(data, "start");
      reply.maintenanceEnd = MomentAt(data, "end");
      // Kept as JSON, so a plain text retains its quotes.
      if (data.contains("message")) reply.maintenanceMessage = data["message"].dump();
      return reply;
    case Code::ServerError:
    case Code::ParameterError:
    case Code::VersionError: return reply;
  }
  throw std::invalid_argument("responseCode is default");
}

}  // namespace orvane::inline client
