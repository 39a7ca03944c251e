#pragma once

#include <string_view>

namespace orvane::inline core {

/// The game's version, as it is shown and as it is told to the servers.
inline constexpr std::string_view kAppVersion = "0.1.0";

}  // namespace orvane::inline core
