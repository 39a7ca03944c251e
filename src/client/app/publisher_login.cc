/*
 * Copies three values of a login report in JSON into the component's text fields.
 */
#include "client/app/publisher_login.h"

#include <nlohmann/json.hpp>

namespace orvane::inline client {

void ValtheonNativeBridgeCallback::ValtheonNativeCallback_ZuvLoginSuccess(std::string_view data) {
  const auto report = nlohmann::json::parse(data, nullptr, false);
  if (!report.is_object()) return;

  const auto textOf = [&](const char* key) {
    const nlohmann::json value = report.value(key, nlohmann::json(""));
    // A missing key gives an empty text; a value of another type becomes its JSON text, so the
    // number 42 is kept as "42".
    return value.is_string() ? value.get<std::string>() : value.dump();
  };
  zuvgamesID = textOf("muid");
  zuvgamesSign = textOf("sign");
  zuvgamesTime = textOf("time");
}

}  // namespace orvane::inline client
